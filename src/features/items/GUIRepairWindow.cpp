#include "features/items/GUIRepairWindow.h"

std::shared_ptr<GUIRepairWindow> GUIRepairWindow::create()
{
    auto widget = std::make_shared<GUIRepairWindow>();
    widget->init_construct();
    return widget;
}

GUIRepairWindow::GUIRepairWindow() : GUIWindow2("repairWindow", 0, 0)
{
}
