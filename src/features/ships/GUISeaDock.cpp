#include "features/ships/GUISeaDock.h"

#include "app/Locale.h"
#include "screens/main/MainGUI.h"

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

void GUISeaDock::openForPlayer(GUISeaDock* dock)
{
    if (!dock)
        return;
    dock->openShipKey_.clear();
    const std::string crew = MainGUI::crewShipKey();
    dock->viewMode_ = crew.empty() ? 0 : 2;
    dock->setHelpButtonVisible(crew.empty());
    dock->open();
}

std::string GUISeaDock::getOpenShipKey(const GUISeaDock* dock)
{
    return dock && dock->isOpen() ? dock->openShipKey_ : std::string();
}
