#include "features/bank/GUIBank.h"

#include "app/Locale.h"

std::shared_ptr<GUIBank> GUIBank::create()
{
    auto widget = std::make_shared<GUIBank>();
    widget->init_construct();
    return widget;
}

GUIBank::GUIBank() : GUIWindow2("bank", 2, 0)
{
    fitToScreen(2.0f);
    setSuperTitle(localizeText("Банк"));
    setHelpButtonVisible(true);
}

void GUIBank::onOpen()
{
    // The window follows the current screen size.
    fitToScreen(2.0f);
    GUIWindow2::onOpen();
}
