#include "features/worldmap/GUIMap.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

#include "data/World.h"
#include "player/UserVO.h"

std::shared_ptr<GUIMap> GUIMap::create()
{
    auto widget = std::make_shared<GUIMap>();
    widget->init_construct();
    return widget;
}

GUIMap::GUIMap() : GUIWindow2("map", 2, 0)
{
    setHelpButtonVisible(true);
    fitToScreen(1.5f);
    setFlag(WidgetFlag::GroupMember, true);
    WindowShell::setOpenSound(*this, "map");
    setTitle(localizeText("Карты"), 0);
    setSuperTitle(localizeText("Карты"));
}

void GUIMap::onCalendarDiff(const EventParams& params)
{
    (void)params;
    ++calendarUpdates_;
}

void GUIMap::applyStoredSettings()
{
    const AmfMap<bool>& stored = World::instance().getUser().mapSettingsMobile;
    switches_.clear();
    for (const auto& [name, on] : stored)
        switches_[name] = on;
    if (isOpen())
        refresh();
}
