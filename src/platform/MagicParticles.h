#pragma once

#include <cstdint>

// The particle kit's configuration interface in the platform layer: it
// records what the application configures, for the particle system to read.
namespace platform {
struct MagicConfiguration {
    bool renderStateFilter[17] = {};
    bool renderStateFilterEnabled = false;
    int32_t axis = 0;
    float startingScaleForAtlas = 1.0f;
};
const MagicConfiguration& magicConfiguration();
} // namespace platform

// The render states the kit may set itself (17 flags) and whether the filter
// applies.
void Magic_SetRenderStateFilter(const bool* filter, bool enabled);
// The coordinate system of emitters.
void Magic_SetAxis(int32_t axis);
void Magic_SetStartingScaleForAtlas(float scale);
