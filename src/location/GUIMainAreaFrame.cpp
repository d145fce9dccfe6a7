#include "location/GUIMainAreaFrame.h"

std::shared_ptr<GUIMainAreaFrame> GUIMainAreaFrame::create()
{
    auto widget = std::make_shared<GUIMainAreaFrame>();
    widget->init_construct();
    return widget;
}

GUIMainAreaFrame::GUIMainAreaFrame()
{
}
