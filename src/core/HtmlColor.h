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
// 32 bits gives 0xFFFFFFFF. The digits are read as a hexadecimal stream
// extraction reads them, so they may carry their own "0x" ("#0xB10000").
uint32_t& parseColor(uint32_t& color, const std::string& text);

// Upper-case hexadecimal of the colour as an unsigned number, at least six
// digits: "0x0000FF" for style 1, "#0000FF" for style 2, "0000FF" otherwise.
std::string colorToString(int32_t color, int32_t style);
std::string colorToHashString(int32_t color);
std::string colorToHexString(int32_t color);
