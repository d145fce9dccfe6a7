#include "features/misc/GUIHelpWindow.h"

std::shared_ptr<GUIHelpWindow> GUIHelpWindow::create()
{
    auto widget = std::make_shared<GUIHelpWindow>();
    widget->init_construct();
    return widget;
}

GUIHelpWindow::GUIHelpWindow() : GUIWindow2("helpInfo", 2, 0)
{
}
