#pragma once

#include <cstdint>
#include <string>

// How an item template can be obtained.
struct ItemSourceInfo {
    // An offer of the global store is visible.
    bool inGlobalStore = false;
    // An NPC other than the global store sells it.
    bool soldByNpc = false;
    bool tradable = false;
    bool craftable = false;
    // Some "recomendedItems" record names it.
    bool recommended = false;
    std::string text1;
    std::string text2;

    bool hasSource() const { return inGlobalStore || soldByNpc || tradable || craftable || recommended; }
};

// One item the recommended-items window offers for a set of slots.
struct RecommendedStoreItem {
    int32_t itemTplId = 0;
    ItemSourceInfo source;
};
