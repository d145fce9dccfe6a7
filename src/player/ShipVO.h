#pragma once

#include <cstdint>

// One of the player's ships, kept by ship key in the player model.
struct ShipVO {
    int32_t tplId = 0;
};
