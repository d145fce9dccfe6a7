#pragma once

#include <cstdint>
#include <vector>

// The farm points of one location that the world map lists, by kind: 0 the
// points of the farms of the player's active profession (none without one),
// 1 clan-war farm points, 2 Sidian farm points. Ascending ids; any other
// kind lists nothing.
std::vector<int32_t> collectFarmPointIds(int32_t locationId, int32_t kind);
