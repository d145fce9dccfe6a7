#pragma once

#include <cstdint>
#include <string>

// One purchase line of an NPC store.
struct ProcessStoreItem {
    int32_t npcItemId = 0;
    int32_t cnt = 0;
    std::string key;
};
