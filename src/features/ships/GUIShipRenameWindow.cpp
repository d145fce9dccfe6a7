#include "features/ships/GUIShipRenameWindow.h"

std::shared_ptr<GUIShipRenameWindow> GUIShipRenameWindow::create()
{
    auto widget = std::make_shared<GUIShipRenameWindow>();
    widget->init_construct();
    return widget;
}

GUIShipRenameWindow::GUIShipRenameWindow() : GUIWindow2("shipRenameWindow", 0, 0)
{
}
