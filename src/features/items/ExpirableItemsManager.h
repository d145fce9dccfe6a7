#pragma once

#include "gui/core/GUIFrame.h"
#include "player/ExpirableItemsRequests.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ItemData;

// Warns before bag items run out of lifetime and tells when they have: puts
// "expiredItem" tiles into the notification column. A widget without a look
// of its own, in the main window's tree for its per-frame update; the
// inventory updates feed the one that exists.
class ExpirableItemsManager : public GUIFrame, public ExpirableItemsRequests::Watcher {
public:
    static std::shared_ptr<ExpirableItemsManager> create();

    // Reads the warning time from the settings (at least 10 seconds) and
    // becomes the current watcher (the player model's too).
    ExpirableItemsManager();
    ~ExpirableItemsManager() override;

    // The warning lead time for a "settings" value: at least 10 seconds.
    static double leadTimeFor(double settingsValue);
    double getWarningLeadTime() const override { return warningTime; }

    // The watcher the inventory updates feed; null while there is none.
    static ExpirableItemsManager* current();

    // watch: remembers an item with at least warningTime left; otherwise
    // forgets it and removes the pending and the first shown tile of its
    // template. Items without expireTime are ignored.
    void trackExpiringItem(const ItemData* item, bool watch) override;
    // A tile to show for the template (0 seconds: already expired); templates
    // missing from "itemTpls" are ignored.
    void addExpiredItem(int32_t itemTplId, double secondsLeft) override;
    // Once per frame: after the start delay the pending tiles are shown (one
    // per template, merged into a shown tile that still counts down), then at
    // most one watched item that crossed the warning time becomes pending.
    void clientUpdate(float dt) override;
    // The inventory came anew: no pending tile, only these items watched.
    void watchOnly(std::map<std::string, double> items) override;

    double warningTime = 10.0;
    bool hasPending = false;
    std::map<int32_t, double> pendingTiles;
    std::map<std::string, double> watchedItems;
    int32_t startDelay = 10;
};
