#pragma once

namespace cocos2d {

struct CCSize {
    float width = 0.0f;
    float height = 0.0f;

    constexpr CCSize() = default;
    constexpr CCSize(float w, float h) : width(w), height(h) {}
};

inline constexpr bool operator==(const CCSize& l, const CCSize& r) { return l.width == r.width && l.height == r.height; }
inline constexpr bool operator!=(const CCSize& l, const CCSize& r) { return !(l == r); }

inline constexpr CCSize CCSizeZero{0.0f, 0.0f};

} // namespace cocos2d
