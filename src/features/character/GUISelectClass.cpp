#include "features/character/GUISelectClass.h"

std::shared_ptr<GUISelectClass> GUISelectClass::create()
{
    auto widget = std::make_shared<GUISelectClass>();
    widget->init_construct();
    return widget;
}

GUISelectClass::GUISelectClass() : GUIWindow2("selectclass", 0, 0)
{
}
