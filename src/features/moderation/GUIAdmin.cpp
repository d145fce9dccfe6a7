#include "features/moderation/GUIAdmin.h"

#include "app/Locale.h"

std::shared_ptr<GUIAdmin> GUIAdmin::create()
{
    auto widget = std::make_shared<GUIAdmin>();
    widget->init_construct();
    return widget;
}

GUIAdmin::GUIAdmin() : GUIWindow2("admin", 2, 0)
{
    setSuperTitle(localizeText("Модерирование"));
    setHelpButtonVisible(false);
}

void GUIAdmin::openWithUser(const std::string& nick, const std::string& page)
{
    nick_ = nick;
    page_ = page;
    open();
    ++refreshCount_;
}
