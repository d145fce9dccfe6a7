#pragma once

#include "swf/image/image_base.h"

namespace gameswf {
namespace image {

// Four bytes per pixel (red, green, blue, alpha); pitch = width * 4.
class rgba : public image_base {
public:
    rgba(int width, int height) : image_base(k_rgba, width, height, 4, 1) {}
};

}  // namespace image
}  // namespace gameswf
