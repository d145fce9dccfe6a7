#pragma once

#include "media/MP_TECHNIQUE.h"

#include <memory>

// The GL program of a material: the device's vertex and fragment shaders of
// its indices, linked with fixed attribute locations (0 position, 1 colour,
// 2 + i texture pair i).
class MP_TECHNIQUE_WRAP : public MP_TECHNIQUE {
public:
    ~MP_TECHNIQUE_WRAP() override;

    // Links the program. One that does not link stays; its log is written
    // once to the in-game log (category 10).
    void create(const MAGIC_MATERIAL* description, MP_Device* device) override;
    // Techniques are matched by their shader indices.
    bool isSame(const MAGIC_MATERIAL& description) const override;

    uint32_t program = 0;
    // A program that did not link stays in the list but draws nothing.
    bool linked = false;
    int32_t mvpLocation = -1;
    // One per texture coordinate pair; empty without pairs.
    std::unique_ptr<int32_t[]> samplerLocations;
    int32_t samplerCount = 0;
};
