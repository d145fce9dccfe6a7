#include "features/items/GUILootPopup.h"

std::shared_ptr<GUILootPopup> GUILootPopup::create()
{
    auto widget = std::make_shared<GUILootPopup>();
    widget->init_construct();
    return widget;
}

GUILootPopup::GUILootPopup()
{
}
