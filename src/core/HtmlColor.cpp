#include "core/HtmlColor.h"

#include "core/SafeFormat.h"

#include <cctype>

uint32_t& parseColor(uint32_t& color, const std::string& text)
{
    if (text.size() < 6)
        return color;
    size_t pos = 0;
    if (text[0] == '#')
        pos = 1;
    else if (text.compare(0, 2, "0x") == 0)
        pos = 2;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    // A hexadecimal extraction takes one "0x" or "0X" of the number's own.
    if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X'))
        pos += 2;
    uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + uint64_t(digit);
        if (value > 0xFFFFFFFFull)
            value = 0x100000000ull; // stays above the range however long the text
    }
    color = value > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint32_t(value);
    return color;
}

std::string colorToString(int32_t color, int32_t style)
{
    if (style == 1)
        return colorToHexString(color);
    if (style == 2)
        return colorToHashString(color);
    return safeFormat("%|06X|", uint32_t(color));
}

std::string colorToHashString(int32_t color)
{
    return safeFormat("#%|06X|", uint32_t(color));
}

std::string colorToHexString(int32_t color)
{
    return safeFormat("0x%|06X|", uint32_t(color));
}
