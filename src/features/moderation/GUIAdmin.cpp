#include "features/moderation/GUIAdmin.h"

std::shared_ptr<GUIAdmin> GUIAdmin::create()
{
    auto widget = std::make_shared<GUIAdmin>();
    widget->init_construct();
    return widget;
}

GUIAdmin::GUIAdmin() : GUIWindow2("admin", 0, 0)
{
}
