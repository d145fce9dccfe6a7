#include "features/items/ExpirableItemsManager.h"

#include "app/Locale.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/NotificationRequests.h"
#include "player/UserVO.h"

#include <algorithm>
#include <cmath>

namespace expirableitems_detail {

ExpirableItemsManager*& current()
{
    static ExpirableItemsManager* manager = nullptr;
    return manager;
}

NotificationRequests::Tile makeTile(int32_t itemTplId, double secondsLeft)
{
    NotificationRequests::Tile tile;
    tile.kind = "expiredItem";
    tile.key = itemTplId;
    tile.icon = "static/data/gui/icons/notification/i_sandclock.png";
    tile.itemTplId = itemTplId;
    tile.secondsLeft = secondsLeft;
    tile.closeAfter = 60.0;
    const char* text = secondsLeft > 0.0 ? "Заканчивается время жизни одного из ваших предметов"
                                         : "Закончилось время жизни одного из ваших предметов";
    tile.texts.push_back({localizeText(text), "standart", "static/data/font/normal_bold.fnt"});
    return tile;
}

} // namespace expirableitems_detail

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
    expirableitems_detail::current() = this;
    ExpirableItemsRequests::setWatcher(this);
    warningTime = leadTimeFor(World::instance().getSettings().itemExpiredNotificationWarning());
}

ExpirableItemsManager::~ExpirableItemsManager()
{
    if (expirableitems_detail::current() == this)
        expirableitems_detail::current() = nullptr;
    if (ExpirableItemsRequests::watcher() == this)
        ExpirableItemsRequests::setWatcher(nullptr);
}

ExpirableItemsManager* ExpirableItemsManager::current() { return expirableitems_detail::current(); }

void ExpirableItemsManager::trackExpiringItem(const ItemData* item, bool watch)
{
    if (!item || !(item->getExpireTime() > 0.0))
        return;
    if (watch) {
        const double left = item->getExpireTime() - getServerTime();
        if (left >= warningTime)
            watchedItems[item->getId()] = left;
        return;
    }
    const int32_t tplId = item->getItemTplId();
    pendingTiles.erase(tplId);
    watchedItems.erase(item->getId());
    NotificationRequests::remove("expiredItem", tplId);
}

void ExpirableItemsManager::watchOnly(std::map<std::string, double> items)
{
    pendingTiles.clear();
    hasPending = false;
    watchedItems = std::move(items);
}

void ExpirableItemsManager::addExpiredItem(int32_t itemTplId, double secondsLeft)
{
    if (!World::instance().getItemTpls().count(itemTplId))
        return;
    pendingTiles[itemTplId] = secondsLeft;
    hasPending = true;
}

void ExpirableItemsManager::clientUpdate(float dt)
{
    startDelay = int32_t(std::trunc(double(startDelay) - double(dt)));
    if (startDelay <= 0 && hasPending) {
        if (NotificationRequests::column()) {
            for (const auto& pending : pendingTiles) {
                NotificationRequests::Tile* shown = NotificationRequests::find("expiredItem", pending.first);
                if (shown && shown->secondsLeft != 0.0) {
                    if (shown->secondsLeft > 0.0)
                        shown->secondsLeft = std::max(shown->secondsLeft, pending.second);
                    continue;
                }
                NotificationRequests::add(expirableitems_detail::makeTile(pending.first, pending.second));
            }
        }
        pendingTiles.clear();
        hasPending = false;
        startDelay = 0;
    }
    for (auto it = watchedItems.begin(); it != watchedItems.end(); ++it) {
        it->second -= dt;
        if (it->second >= warningTime)
            continue;
        const ItemData* item = World::instance().getUser().bag.findItem(it->first);
        if (!item)
            continue;
        addExpiredItem(item->getItemTplId(), it->second);
        watchedItems.erase(it);
        break;
    }
    GUIFrame::clientUpdate(dt);
}
