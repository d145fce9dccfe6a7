#include "features/items/GUIUniqueItemBuyWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIUniqueItemBuyWindow> GUIUniqueItemBuyWindow::create()
{
    auto widget = std::make_shared<GUIUniqueItemBuyWindow>();
    widget->init_construct();
    return widget;
}

GUIUniqueItemBuyWindow::GUIUniqueItemBuyWindow() : GUIWindow2("uniqueItemBuyWindow", 1, 0)
{
    setTitle(localizeText("Покупка"), 0);
    setHelpButtonVisible(false);
    setWidth(2 * WindowShell::screenWidth() / 3);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setFlag(WindowShell::kCloseOnSiblingOpen, true);
    WindowShell::centre(*this);
}
