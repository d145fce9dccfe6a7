#pragma once

#include <cstdint>
#include <vector>

#include "swf/rgba.h"
#include "swf/script/smart_ptr.h"
#include "swf/text/matrix.h"

namespace gameswf {

class bitmap_info;
class character_def;
class movie_definition_sub;
class swf_stream;

// One stop of a gradient: its position along the ramp and its colour.
struct gradient_entry {
    uint8_t ratio = 0;
    rgba color;
};

// Reads one gradient stop; the alpha byte is present from DefineShape3 (code 23) on.
void read_gradient_entry(gradient_entry* entry, swf_stream* in, int tag_code);

class base_fill_style {
public:
    virtual ~base_fill_style() = default;
};

// One fill of a shape: a solid colour, a gradient ramp or a bitmap.
class fill_style : public base_fill_style {
public:
    enum : int {
        SOLID = 0x00,
        LINEAR_GRADIENT = 0x10,
        RADIAL_GRADIENT = 0x12,
        FOCAL_GRADIENT = 0x13,
        BITMAP_REPEAT = 0x40,
        BITMAP_CLIP = 0x41,
        BITMAP_REPEAT_HARD = 0x42,
        BITMAP_CLIP_HARD = 0x43,
    };

    fill_style();
    ~fill_style() override;
    fill_style(const fill_style& other);
    fill_style& operator=(const fill_style& other);

    // Makes this fill the render handler's fill of one side; `extra` is handed
    // on unchanged to the bitmap fill. The gradient image is built on first use.
    virtual void select_fill(int side, int extra) const;

    // Reads a FILLSTYLE record of a shape tag (code 83 for the fill of a LINESTYLE2).
    void read_fill_record(swf_stream* in, int tag_code, movie_definition_sub* definition);

    // The gradient ramp as a new bitmap (the caller takes the reference); null
    // for a fill that is no gradient or has no stops.
    bitmap_info* make_gradient_image() const;

    // The gradient square (-16384..16384 twips) placed by the MATRIX of a
    // gradient fill, mapped onto the texels of its ramp image.
    static matrix gradient_space(const matrix& m, bool radial);

    // The colour of the ramp at a ratio 0..255.
    rgba sample_gradient(int ratio) const;

    int type = SOLID;
    rgba color;
    matrix gradient_matrix;
    std::vector<gradient_entry> gradients;
    mutable smart_ptr<bitmap_info> gradient_bitmap;
    smart_ptr<character_def> bitmap_character;
    matrix bitmap_matrix;
};

}  // namespace gameswf
