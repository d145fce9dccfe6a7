#pragma once

#include "data/AmfLongMap.h"
#include "player/CpyItemsCL.h"

#include <cstdint>
#include <string>

// The player's own items, wherever they are: in the bag, on a belt, worn or
// on the auction; each item's place counts tell where.
class Bag : public CpyItemsCL {
public:
    void clear() override;

    bool flag = false;
    int32_t counter = 0;
    AmfLongMap<std::string> names;
};
