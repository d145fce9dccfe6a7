#include "features/items/ExpirableItemsManager.h"

std::shared_ptr<ExpirableItemsManager> ExpirableItemsManager::create()
{
    auto widget = std::make_shared<ExpirableItemsManager>();
    widget->init_construct();
    return widget;
}

ExpirableItemsManager::ExpirableItemsManager()
{
}
