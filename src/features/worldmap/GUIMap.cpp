#include "features/worldmap/GUIMap.h"

std::shared_ptr<GUIMap> GUIMap::create()
{
    auto widget = std::make_shared<GUIMap>();
    widget->init_construct();
    return widget;
}

GUIMap::GUIMap() : GUIWindow2("map", 0, 0)
{
}

void GUIMap::onCalendarDiff(const EventParams& params)
{
    (void)params;
    ++calendarUpdates_;
}
