#include "features/chat/GUIChatMessageWindow.h"

std::shared_ptr<GUIChatMessageWindow> GUIChatMessageWindow::create()
{
    auto widget = std::make_shared<GUIChatMessageWindow>();
    widget->init_construct();
    return widget;
}

GUIChatMessageWindow::GUIChatMessageWindow() : GUIWindow2("chatMessageWindow", 0, 0)
{
}
