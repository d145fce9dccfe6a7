#include "features/character/GUIDragonRenameWindow.h"

std::shared_ptr<GUIDragonRenameWindow> GUIDragonRenameWindow::create()
{
    auto widget = std::make_shared<GUIDragonRenameWindow>();
    widget->init_construct();
    return widget;
}

GUIDragonRenameWindow::GUIDragonRenameWindow() : GUIWindow2("dragonRenameWindow", 0, 0)
{
}
