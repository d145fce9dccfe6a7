#include "features/ships/GUISeaDock.h"

#include "app/Locale.h"

std::shared_ptr<GUISeaDock> GUISeaDock::create()
{
    auto widget = std::make_shared<GUISeaDock>();
    widget->init_construct();
    return widget;
}

GUISeaDock::GUISeaDock() : GUIWindow2("seaDockWindow", 2, 0)
{
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Верфь"));
    setFlag(WidgetFlag::GroupMember, true);
    setChildAlignment(0x11);
}
