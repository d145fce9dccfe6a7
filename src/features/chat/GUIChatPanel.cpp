#include "features/chat/GUIChatPanel.h"

std::shared_ptr<GUIChatPanel> GUIChatPanel::create()
{
    auto widget = std::make_shared<GUIChatPanel>();
    widget->init_construct();
    return widget;
}

GUIChatPanel::GUIChatPanel()
{
    setName("chat");
}
