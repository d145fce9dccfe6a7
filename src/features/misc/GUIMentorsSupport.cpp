#include "features/misc/GUIMentorsSupport.h"

std::shared_ptr<GUIMentorsSupport> GUIMentorsSupport::create()
{
    auto widget = std::make_shared<GUIMentorsSupport>();
    widget->init_construct();
    return widget;
}

GUIMentorsSupport::GUIMentorsSupport() : GUIWindow2("mentors_support", 0, 0)
{
}
