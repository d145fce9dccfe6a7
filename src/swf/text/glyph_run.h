#pragma once

#include <cstdint>
#include <vector>

#include "swf/bitmap_info.h"
#include "swf/rgba.h"
#include "swf/script/smart_ptr.h"
#include "swf/shape/shape_character_def.h"
#include "swf/text/font.h"

namespace gameswf {

// The style part of a run of text: its font, colour, height and start.
struct run_style {
    int font_id = -1;
    smart_ptr<font> run_font;
    // The font a markup font element restores at its end.
    smart_ptr<font> saved_font;
    rgba color{255, 255, 255, 255};
    float x_offset = 0;
    float y_offset = 0;
    float text_height = 1.0f;
    bool has_x_offset = false;
    bool has_y_offset = false;
    // Text height over the font's em square (text fields).
    float glyph_scale = 0;
    float line_spacing = 0;
};

// One glyph of a run: its index in the run's font (-1: none, drawn as an
// empty box), the pen advance after it and what it is drawn from.
struct placed_glyph {
    int index = -1;
    float advance = 512.0f;
    smart_ptr<shape_character_def> shape;
    smart_ptr<bitmap_info> bitmap;
    // Where the glyph lies in its bitmap: the pen at (u origin, v origin),
    // the glyph within u 0 .. u right and v 0 .. v bottom.
    float u_origin = 0;
    float u_right = 0;
    float v_origin = 0;
    float v_bottom = 0;
    int pixel_size = 0;
};

struct glyph_run : run_style {
    std::vector<placed_glyph> glyphs;
};

}  // namespace gameswf
