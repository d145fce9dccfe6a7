#pragma once

#include <cstdint>

namespace cocos2d {

// The per-vertex colour of textured quads.
struct ccColor4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

inline constexpr bool operator==(const ccColor4B& l, const ccColor4B& r)
{
    return l.r == r.r && l.g == r.g && l.b == r.b && l.a == r.a;
}
inline constexpr bool operator!=(const ccColor4B& l, const ccColor4B& r) { return !(l == r); }

} // namespace cocos2d
