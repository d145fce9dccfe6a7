#include "features/quests/GUITaskWindow.h"

std::shared_ptr<GUITaskWindow> GUITaskWindow::create()
{
    auto widget = std::make_shared<GUITaskWindow>();
    widget->init_construct();
    return widget;
}

GUITaskWindow::GUITaskWindow() : GUIWindow2("taskWindow", 0, 0)
{
}
