#include "data/DragonRank.h"

const DragonRank* dragonRankOfLevel(const AmfLongMap<DragonRank>& ranks, int32_t level)
{
    for (const auto& entry : ranks) {
        if (entry.second.level() == level)
            return &entry.second;
    }
    return nullptr;
}
