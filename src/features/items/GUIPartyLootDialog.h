#pragma once

#include "data/PartyItem.h"
#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>
#include <vector>

// The game-screen window "partyLootDialog".
class GUIPartyLootDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPartyLootDialog> create();

    GUIPartyLootDialog();

    // The party's loot list: emptied, an item added or removed by id.
    void reset();
    void addItem(const PartyItem& item);
    void removeItem(const std::string& itemId);
    // The voting time left, from the player model.
    void updateCountdown();
    const std::vector<PartyItem>& getItems() const { return items_; }
    int32_t getCountdownUpdates() const { return countdownUpdates_; }

private:
    std::vector<PartyItem> items_;
    int32_t countdownUpdates_ = 0;
};
