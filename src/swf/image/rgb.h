#pragma once

#include "swf/image/image_base.h"

namespace gameswf {
namespace image {

// Three bytes per pixel (red, green, blue); rows start on 4-byte boundaries.
class rgb : public image_base {
public:
    rgb(int width, int height) : image_base(k_rgb, width, height, 3, 4) {}
};

}  // namespace image
}  // namespace gameswf
