#include "features/items/GUIChest.h"

std::shared_ptr<GUIChest> GUIChest::create()
{
    auto widget = std::make_shared<GUIChest>();
    widget->init_construct();
    return widget;
}

GUIChest::GUIChest() : GUIWindow2("chest", 0, 0)
{
}
