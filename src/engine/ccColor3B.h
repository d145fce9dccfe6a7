#pragma once

#include <cstdint>

namespace cocos2d {

struct ccColor3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

inline constexpr bool operator==(const ccColor3B& l, const ccColor3B& r) { return l.r == r.r && l.g == r.g && l.b == r.b; }
inline constexpr bool operator!=(const ccColor3B& l, const ccColor3B& r) { return !(l == r); }

// The engine's named colours.
namespace engineColors {
inline constexpr ccColor3B white{255, 255, 255};
inline constexpr ccColor3B yellow{255, 255, 0};
inline constexpr ccColor3B blue{0, 0, 255};
inline constexpr ccColor3B green{0, 255, 0};
inline constexpr ccColor3B red{255, 0, 0};
inline constexpr ccColor3B magenta{255, 0, 255};
inline constexpr ccColor3B cyan{0, 255, 255};
inline constexpr ccColor3B black{0, 0, 0};
inline constexpr ccColor3B orange{255, 127, 0};
inline constexpr ccColor3B gray{166, 166, 166};
} // namespace engineColors

} // namespace cocos2d
