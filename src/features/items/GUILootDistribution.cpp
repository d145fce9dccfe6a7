#include "features/items/GUILootDistribution.h"

std::shared_ptr<GUILootDistribution> GUILootDistribution::create()
{
    auto widget = std::make_shared<GUILootDistribution>();
    widget->init_construct();
    return widget;
}

GUILootDistribution::GUILootDistribution() : GUIWindow2("lootDistrWindow", 0, 0)
{
}
