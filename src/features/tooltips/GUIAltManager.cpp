#include "features/tooltips/GUIAltManager.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAltManager> GUIAltManager::create()
{
    auto m = std::make_shared<GUIAltManager>();
    m->init_construct();
    return m;
}

GUIAltManager::GUIAltManager()
{
    setFlag(WidgetFlag::StayOnTop, true);
    setTouchTransparent(true);
    setRaiseOnSelect(true);
    setSize(WindowShell::screenWidth(), WindowShell::screenHeight());
}

GUIAltManager::~GUIAltManager() = default;

int32_t GUIAltManager::showAlt(GUIWidget*, const EventParams& data)
{
    hideAlt(-1);
    currentData_ = data;
    currentId_ = nextId_++;
    if (nextId_ <= 0)
        nextId_ = 1;
    return currentId_;
}

void GUIAltManager::hideAlt(int32_t id)
{
    if (currentId_ == 0 || (id >= 0 && id != currentId_))
        return;
    currentId_ = 0;
    currentData_.clear();
}
