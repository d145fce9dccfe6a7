#include "features/arena/GUIArenaWindow.h"

std::shared_ptr<GUIArenaWindow> GUIArenaWindow::create()
{
    auto widget = std::make_shared<GUIArenaWindow>();
    widget->init_construct();
    return widget;
}

GUIArenaWindow::GUIArenaWindow() : GUIWindow2("battles", 0, 0)
{
}
