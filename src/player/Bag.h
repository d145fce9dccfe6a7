#pragma once

#include "core/EventParams.h"
#include "data/AmfLongMap.h"
#include "player/CpyItemsCL.h"

#include <cstdint>
#include <memory>
#include <string>

class ItemInfo;
class ItemPlaceType;

// The player's own items, wherever they are: in the bag, on a belt, worn or
// on the auction; each item's place counts tell where.
class Bag : public CpyItemsCL {
public:
    void clear() override;

    // Stores the item of an "itemInfo" event. While a fight runs (and the
    // event is not the "useItem" answer) the "bag" and belt counts are lowered
    // by the fighter's uses of the template; in a sea fight on real ammunition
    // the "bag" count by the loaded ammunition. Counts stop at 0. Sets
    // "isRemovedFromAuctionHint": the total stayed and nothing went to the
    // auction.
    void applyItemInfo(const std::shared_ptr<ItemInfo>& info, EventParams& params);

    bool flag = false;
    int32_t counter = 0;
    AmfLongMap<std::string> names;
};

// Writes the place map back into the event's place field.
void storeItemPlaceField(ItemInfo& info, const ItemPlaceType& place);
