#include "swf/shape/line_style.h"

#include "swf/render_handler.h"

namespace gameswf {

line_style::line_style() = default;
line_style::~line_style() = default;

void line_style::select_line() const
{
    if (s_render_handler != nullptr) {
        const uint32_t packed = uint32_t(color.r) | uint32_t(color.g) << 8 | uint32_t(color.b) << 16 |
                                uint32_t(color.a) << 24;
        s_render_handler->set_line_color(packed);
        s_render_handler->set_line_width(float(width));
    }
}

}  // namespace gameswf
