#include "features/ships/GUIShipRenameWindow.h"

#include "app/Locale.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIShipRenameWindow> GUIShipRenameWindow::create()
{
    auto widget = std::make_shared<GUIShipRenameWindow>();
    widget->init_construct();
    return widget;
}

GUIShipRenameWindow::GUIShipRenameWindow() : GUIWindow2("shipRenameWindow", 1, 0)
{
    setWidth(WindowShell::screenWidth() / 3);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, WindowShell::scaled(12));
    setHelpButtonVisible(true);
}
