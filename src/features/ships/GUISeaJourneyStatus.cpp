#include "features/ships/GUISeaJourneyStatus.h"

std::shared_ptr<GUISeaJourneyStatus> GUISeaJourneyStatus::create()
{
    auto widget = std::make_shared<GUISeaJourneyStatus>();
    widget->init_construct();
    return widget;
}

GUISeaJourneyStatus::GUISeaJourneyStatus()
{
}
