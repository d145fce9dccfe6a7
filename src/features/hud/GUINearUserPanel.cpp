#include "features/hud/GUINearUserPanel.h"

std::shared_ptr<GUINearUserPanel> GUINearUserPanel::create()
{
    auto widget = std::make_shared<GUINearUserPanel>();
    widget->init_construct();
    return widget;
}

GUINearUserPanel::GUINearUserPanel()
{
}
