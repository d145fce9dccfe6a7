#pragma once

#include <cstdint>

#include "swf/script/ref_counted.h"

namespace gameswf {

class bitmap_info;
class shape_character_def;
class swf_string;

// Renders the coverage bitmaps that device-font texts are drawn from, one per
// font, size, style and character, and keeps them while it lives.
class glyph_provider : public ref_counted {
public:
    ~glyph_provider() override = default;

    // The bitmap of a glyph (the provider keeps the reference), or none.
    // units_per_em: the em square of the font's outlines (font::units_per_em).
    // uv, when given, receives the glyph origin's u and v in the 128-pixel
    // texture as { u, 1, v, 1 }; tag receives 0.
    virtual bitmap_info* get_glyph(shape_character_def* outline, uint16_t code, const swf_string& font_name,
                                   bool bold, bool italic, int size, int units_per_em, float* uv,
                                   int* tag) = 0;
};

// The process-wide provider the host installs (counted), none when empty.
// Main thread only.
glyph_provider* get_glyph_provider();
void set_glyph_provider(glyph_provider* provider);

} // namespace gameswf
