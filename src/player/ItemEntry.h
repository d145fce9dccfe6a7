#pragma once

#include <cstdint>
#include <map>
#include <string>

// One entry of a player's or clan's items: its template and how many of it
// lie in each place ("bag", "slots", "collections", "chest").
struct ItemEntry {
    int32_t itemTplId = 0;
    std::map<std::string, int32_t> counts;

    int32_t countIn(const std::string& place) const
    {
        const auto it = counts.find(place);
        return it == counts.end() ? 0 : it->second;
    }
};
