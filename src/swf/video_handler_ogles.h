#pragma once

#include "swf/video_handler.h"

#include <cstdint>

namespace gameswf {

// The render handler's video handler. The player decodes no video, so no
// frame is ever uploaded: the first call makes the texture and nothing is
// drawn.
class video_handler_ogles : public video_handler {
public:
    video_handler_ogles() = default;
    ~video_handler_ogles() override;

    void display_frame(const uint8_t* pixels, int width, int height, const matrix& m, const rect& bounds,
                       uint32_t color) override;

    uint32_t texture = 0;
};

} // namespace gameswf
