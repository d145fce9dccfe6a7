#include "player/CpyItemsCL.h"

const ItemEntry* CpyItemsCL::findItem(int32_t itemTplId, const std::string& filter) const
{
    for (const ItemEntry& item : items) {
        if (item.itemTplId != itemTplId)
            continue;
        if (filter.empty() || item.countIn(filter) != 0)
            return &item;
    }
    return nullptr;
}
