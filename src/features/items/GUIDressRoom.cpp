#include "features/items/GUIDressRoom.h"

std::shared_ptr<GUIDressRoom> GUIDressRoom::create()
{
    auto widget = std::make_shared<GUIDressRoom>();
    widget->init_construct();
    return widget;
}

GUIDressRoom::GUIDressRoom() : GUIWindow2("dressroom", 0, 0)
{
}
