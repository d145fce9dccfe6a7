#include "location/GUIAreaFightsDialog.h"

std::shared_ptr<GUIAreaFightsDialog> GUIAreaFightsDialog::create()
{
    auto widget = std::make_shared<GUIAreaFightsDialog>();
    widget->init_construct();
    return widget;
}

GUIAreaFightsDialog::GUIAreaFightsDialog() : GUIWindow2("areaFightsDialog", 0, 0)
{
}
