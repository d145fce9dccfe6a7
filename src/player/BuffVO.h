#pragma once

#include <cstdint>

// A buff on the player or the dragon: the item that gave it and, for an
// injury, the injury's id.
struct BuffVO {
    int32_t itemTplId = 0;
    int32_t injuryId = 0;
};
