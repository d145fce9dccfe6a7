#pragma once

#include "swf/image/image_base.h"

namespace gameswf {
namespace image {

// One coverage byte per pixel; pitch = width.
class alpha : public image_base {
public:
    alpha(int width, int height) : image_base(k_alpha, width, height, 1, 1) {}
};

}  // namespace image
}  // namespace gameswf
