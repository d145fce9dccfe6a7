#pragma once

#include <cstdint>

#include "swf/shape/fill_style.h"

namespace gameswf {

class base_line_style {
public:
    virtual ~base_line_style() = default;
};

// One outline style of a shape. The LINESTYLE and LINESTYLE2 records are read
// by the shape's line style array reader, which fills these fields directly.
class line_style : public base_line_style {
public:
    line_style();
    ~line_style() override;
    line_style(const line_style&) = default;
    line_style& operator=(const line_style&) = default;

    // Hands colour and width to the render handler; caps, joins and the
    // embedded fill are not drawn.
    virtual void select_line() const;

    uint16_t width = 0;
    rgba color;
    fill_style fill;
    uint8_t start_cap = 0;
    uint8_t join = 0;
    bool has_fill = false;
    bool no_hscale = false;
    bool no_vscale = false;
    bool pixel_hinting = false;
    bool no_close = false;
    uint8_t end_cap = 0;
    uint16_t miter_limit = 0;
};

}  // namespace gameswf
