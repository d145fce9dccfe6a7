#include "features/hud/GUIPersPanel.h"

std::shared_ptr<GUIPersPanel> GUIPersPanel::create()
{
    auto widget = std::make_shared<GUIPersPanel>();
    widget->init_construct();
    return widget;
}

GUIPersPanel::GUIPersPanel()
{
    setName("my_panel");
}
