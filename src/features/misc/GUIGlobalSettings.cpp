#include "features/misc/GUIGlobalSettings.h"

std::shared_ptr<GUIGlobalSettings> GUIGlobalSettings::create()
{
    auto widget = std::make_shared<GUIGlobalSettings>();
    widget->init_construct();
    return widget;
}

GUIGlobalSettings::GUIGlobalSettings() : GUIWindow2("settings", 0, 0)
{
}
