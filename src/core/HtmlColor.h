#pragma once

#include <cstdint>
#include <string>

// A text colour as 0xRRGGBB: red in bits 16-23, green in 8-15, blue in 0-7.
struct HtmlColor {
    uint32_t value = 0;

    HtmlColor() = default;
    explicit HtmlColor(uint32_t v) : value(v) {}

    uint8_t red() const { return uint8_t(value >> 16); }
    uint8_t green() const { return uint8_t(value >> 8); }
    uint8_t blue() const { return uint8_t(value); }

    bool operator==(const HtmlColor& o) const { return value == o.value; }
    bool operator!=(const HtmlColor& o) const { return value != o.value; }
};

// Reads a colour text ("#RRGGBB", "0xRRGGBB" or bare hexadecimal digits)
// into `color`. Texts shorter than six characters leave it unchanged; a text
// without leading hexadecimal digits gives 0, and a number that does not fit
// 32 bits gives 0xFFFFFFFF.
uint32_t& parseColor(uint32_t& color, const std::string& text);
