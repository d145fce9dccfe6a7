#include "features/tooltips/GUIProfAlt.h"

std::shared_ptr<GUIProfAlt> GUIProfAlt::create()
{
    auto widget = std::make_shared<GUIProfAlt>();
    widget->init_construct();
    return widget;
}

GUIProfAlt::GUIProfAlt() : GUIWindow2("profAlt", 0, 0)
{
}
