#include "swf/script/filter_list.h"

#include "swf/swf_stream.h"

namespace gameswf {

namespace {

enum filter_id : int {
    k_filter_drop_shadow = 0,
    k_filter_blur = 1,
    k_filter_glow = 2,
    k_filter_bevel = 3,
    k_filter_gradient_glow = 4,
    k_filter_convolution = 5,
    k_filter_color_matrix = 6,
    k_filter_gradient_bevel = 7,
};

void filter_skip_rgba(swf_stream* in)
{
    in->read_u32();
}

void filter_skip_fixed(swf_stream* in, int count)
{
    for (int i = 0; i < count; ++i) {
        in->read_u32();
    }
}

// The closing flag bits, read from a fresh byte.
void filter_skip_flags(swf_stream* in, int bits)
{
    in->align();
    in->read_uint(bits);
    in->align();
}

void filter_skip_gradient(swf_stream* in)
{
    int colors = in->read_u8();
    for (int i = 0; i < colors; ++i) {
        filter_skip_rgba(in);
    }
    for (int i = 0; i < colors; ++i) {
        in->read_u8();
    }
    filter_skip_fixed(in, 4);  // blur x, blur y, angle, distance
    in->read_u16();            // strength (8.8)
    filter_skip_flags(in, 8);  // inner shadow, knockout, composite source, on top, passes
}

void filter_skip_one(swf_stream* in, int id)
{
    switch (id) {
        case k_filter_drop_shadow:
            filter_skip_rgba(in);
            filter_skip_fixed(in, 4);  // blur x, blur y, angle, distance
            in->read_u16();            // strength
            filter_skip_flags(in, 8);  // inner shadow, knockout, composite source, passes
            break;
        case k_filter_blur:
            filter_skip_fixed(in, 2);
            filter_skip_flags(in, 8);  // passes, reserved
            break;
        case k_filter_glow:
            filter_skip_rgba(in);
            filter_skip_fixed(in, 2);
            in->read_u16();
            filter_skip_flags(in, 8);  // inner glow, knockout, composite source, passes
            break;
        case k_filter_bevel:
            filter_skip_rgba(in);      // shadow colour
            filter_skip_rgba(in);      // highlight colour
            filter_skip_fixed(in, 4);
            in->read_u16();
            filter_skip_flags(in, 8);
            break;
        case k_filter_gradient_glow:
        case k_filter_gradient_bevel:
            filter_skip_gradient(in);
            break;
        case k_filter_convolution: {
            int columns = in->read_u8();
            int rows = in->read_u8();
            filter_skip_fixed(in, 2);  // divisor, bias (floats)
            // At most 255 x 255 values; the skip stops at the tag's end.
            in->skip_bytes(4 * columns * rows);
            filter_skip_rgba(in);      // default colour
            filter_skip_flags(in, 8);  // reserved, clamp, preserve alpha
            break;
        }
        case k_filter_color_matrix:
            filter_skip_fixed(in, 20);
            break;
        default:
            break;
    }
}

}  // namespace

void skip_filter_list(swf_stream* in)
{
    if (!in) {
        return;
    }
    in->align();
    int count = in->read_u8();
    for (int i = 0; i < count; ++i) {
        in->align();
        filter_skip_one(in, in->read_u8());
    }
    in->align();
}

}  // namespace gameswf
