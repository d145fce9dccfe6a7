#include "engine/CCTextConversion.h"

#include <algorithm>
#include <cstdint>

namespace cocos2d {

std::wstring utf8ToWide(const std::string& text, size_t maxLength)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const size_t size = text.size();
    // Bytes past the end count as 0 and are never read: a text cut inside a
    // sequence must not pull in what lies behind its buffer.
    auto at = [bytes, size](size_t i) -> uint32_t { return i < size ? bytes[i] : 0u; };

    std::wstring out;
    out.reserve(maxLength ? std::min(maxLength, size) : size);
    size_t i = 0;
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        i = 3;
    for (; i < size; ++i) {
        if (maxLength != 0 && out.size() >= maxLength)
            break;
        const uint32_t b = bytes[i];
        if (b < 0x80)
            out.push_back(wchar_t(b));
        else if (b < 0xC0)
            continue;
        else if (b < 0xE0)
            out.push_back(wchar_t(((b & 0x1F) << 6) | (at(i + 1) & 0x3F)));
        else if (b < 0xF0)
            out.push_back(wchar_t(((b & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F)));
        else if (b < 0xF8)
            out.push_back(L'?');
    }
    return out;
}

std::string wideToUtf8(const std::wstring& text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        const uint32_t c = uint32_t(ch);
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c <= 0xFFFF) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

} // namespace cocos2d
