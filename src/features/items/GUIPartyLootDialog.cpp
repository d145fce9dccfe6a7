#include "features/items/GUIPartyLootDialog.h"

#include <algorithm>

std::shared_ptr<GUIPartyLootDialog> GUIPartyLootDialog::create()
{
    auto widget = std::make_shared<GUIPartyLootDialog>();
    widget->init_construct();
    return widget;
}

GUIPartyLootDialog::GUIPartyLootDialog() : GUIWindow2("partyLootDialog", 1, 0)
{
}

void GUIPartyLootDialog::reset()
{
    items_.clear();
    countdownUpdates_ = 0;
}

void GUIPartyLootDialog::addItem(const PartyItem& item)
{
    // The list stays as long as the party's loot can be.
    if (items_.size() < 1000)
        items_.push_back(item);
}

void GUIPartyLootDialog::removeItem(const std::string& itemId)
{
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&itemId](const PartyItem& item) { return item.getId() == itemId; }),
                 items_.end());
}

void GUIPartyLootDialog::updateCountdown() { ++countdownUpdates_; }
