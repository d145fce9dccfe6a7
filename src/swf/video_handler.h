#pragma once

#include "swf/script/ref_counted.h"

#include <cstdint>

namespace gameswf {

class matrix;
class rect;

// Draws the frames of one video instance through a texture of its own.
class video_handler : public ref_counted {
public:
    // Frame pixels (none when nothing was decoded), their size, the
    // instance's matrix, the box it fills and its tint.
    virtual void display_frame(const uint8_t* pixels, int width, int height, const matrix& m, const rect& bounds,
                               uint32_t color) = 0;
    void display(const uint8_t* pixels, int width, int height, const matrix& m, const rect& bounds, uint32_t color)
    {
        display_frame(pixels, width, height, m, bounds, color);
    }

    // Set by script: whether the instance clears its background.
    bool clear_background = false;
};

} // namespace gameswf
