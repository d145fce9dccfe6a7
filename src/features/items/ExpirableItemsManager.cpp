#include "features/items/ExpirableItemsManager.h"

#include "data/Settings.h"
#include "data/World.h"

#include <algorithm>

std::shared_ptr<ExpirableItemsManager> ExpirableItemsManager::create()
{
    auto widget = std::make_shared<ExpirableItemsManager>();
    widget->init_construct();
    return widget;
}

double ExpirableItemsManager::leadTimeFor(double settingsValue)
{
    // A NaN from the table counts as absent.
    return settingsValue > 10.0 ? settingsValue : 10.0;
}

ExpirableItemsManager::ExpirableItemsManager()
{
    warningLeadTime_ = leadTimeFor(World::instance().getSettings().itemExpiredNotificationWarning());
}
