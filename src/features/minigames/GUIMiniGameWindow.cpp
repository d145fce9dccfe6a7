#include "features/minigames/GUIMiniGameWindow.h"

std::shared_ptr<GUIMiniGameWindow> GUIMiniGameWindow::create()
{
    auto widget = std::make_shared<GUIMiniGameWindow>();
    widget->init_construct();
    return widget;
}

GUIMiniGameWindow::GUIMiniGameWindow() : GUIWindow2("miniGameWindow", 0, 0)
{
}
