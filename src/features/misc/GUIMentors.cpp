#include "features/misc/GUIMentors.h"

std::shared_ptr<GUIMentors> GUIMentors::create()
{
    auto widget = std::make_shared<GUIMentors>();
    widget->init_construct();
    return widget;
}

GUIMentors::GUIMentors() : GUIWindow2("mentors", 0, 0)
{
}
