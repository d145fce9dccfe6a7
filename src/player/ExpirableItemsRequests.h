#pragma once

#include <cstdint>
#include <map>
#include <string>

class ItemData;

// What the player model's inventory updates ask of the expiring-item
// watcher of the main window. The watcher installs itself while it exists;
// without it the updates only change the model.
namespace ExpirableItemsRequests {

class Watcher {
public:
    virtual ~Watcher() = default;
    // watch: remembers an item with at least the warning time left;
    // otherwise forgets it and its tiles.
    virtual void trackExpiringItem(const ItemData* item, bool watch) = 0;
    // A tile to show for the template (0 seconds: already expired).
    virtual void addExpiredItem(int32_t itemTplId, double secondsLeft) = 0;
    virtual double getWarningLeadTime() const = 0;
    // Drops the pending tiles and watches these items (item id -> seconds
    // left) instead of the watched ones.
    virtual void watchOnly(std::map<std::string, double> items) = 0;
};

// Not owned; null while there is none.
void setWatcher(Watcher* watcher);
Watcher* watcher();

} // namespace ExpirableItemsRequests
