#pragma once

#include "data/ItemData.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace testsupport {

using ItemPlaces = std::initializer_list<std::pair<const char*, int32_t>>;

// An item of the template with the given place counts.
inline ItemData makeItem(const std::string& id, int32_t tplId, ItemPlaces places)
{
    ItemData item;
    item.setId(id);
    item.setItemTplId(tplId);
    ItemPlaceType counts;
    counts.hasCounts = true;
    for (const auto& p : places)
        counts[p.first] = p.second;
    item.setPlace(counts);
    return item;
}

} // namespace testsupport
