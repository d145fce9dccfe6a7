#pragma once

#include <cstdint>

// The player's dock.
struct DockVO {
    int32_t id = 0;
    int32_t tplId = 0;
    int32_t state = 0;
};
