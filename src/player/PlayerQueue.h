#pragma once

#include "data/QueueData.h"

#include <cstdint>

// One arena or battleground queue as the player model keeps it: the fields
// the server sent so far and whether the player stands in it.
class PlayerQueue {
public:
    int32_t id = 0;
    bool joined = false;
    QueueData data;
};
