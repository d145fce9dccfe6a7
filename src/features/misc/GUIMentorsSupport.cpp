#include "features/misc/GUIMentorsSupport.h"

#include "app/Locale.h"

std::shared_ptr<GUIMentorsSupport> GUIMentorsSupport::create()
{
    auto widget = std::make_shared<GUIMentorsSupport>();
    widget->init_construct();
    return widget;
}

GUIMentorsSupport::GUIMentorsSupport() : GUIWindow2("mentors_support", 1, 0)
{
    setTitle(localizeText("Поддержка"), 0);
    setHelpButtonVisible(false);
    setCloseButtonVisible(false);
}
