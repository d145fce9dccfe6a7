#pragma once

#include <cstdint>

namespace gameswf {

// A colour as the SWF records and the render handler pass it by reference:
// red, green, blue, alpha bytes.
struct rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    rgba() = default;
    rgba(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // From a word with red in the low byte and alpha in the top byte.
    static rgba from_word(uint32_t word)
    {
        return rgba(uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24));
    }
    uint32_t to_word() const { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24; }
    bool operator==(const rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const rgba& o) const { return !(*this == o); }
};

} // namespace gameswf
