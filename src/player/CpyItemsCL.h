#pragma once

#include "player/ItemEntry.h"

#include <string>
#include <vector>

// The player's bag: the item entries in the order the server sent them.
class CpyItemsCL {
public:
    // The first entry of the template; with a filter, the first whose count
    // under the filter's place is not 0. Null when none.
    const ItemEntry* findItem(int32_t itemTplId, const std::string& filter) const;

    std::vector<ItemEntry> items;
};
