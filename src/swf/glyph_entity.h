#pragma once

#include <cstdint>

#include "swf/bitmap_info.h"
#include "swf/script/ref_counted.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

// A rendered glyph in the provider's cache.
class glyph_entity : public ref_counted {
public:
    smart_ptr<bitmap_info> bitmap;
    int32_t tag = 0;
    // u of the glyph origin, 1, v of the glyph origin, 1.
    float uv[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};

} // namespace gameswf
