#pragma once

namespace cocos2d {

// A point or vector in scene coordinates: origin at the bottom left, y up.
struct CCPoint {
    float x = 0.0f;
    float y = 0.0f;

    constexpr CCPoint() = default;
    constexpr CCPoint(float px, float py) : x(px), y(py) {}
};

inline constexpr bool operator==(const CCPoint& l, const CCPoint& r) { return l.x == r.x && l.y == r.y; }
inline constexpr bool operator!=(const CCPoint& l, const CCPoint& r) { return !(l == r); }
inline constexpr CCPoint operator+(const CCPoint& l, const CCPoint& r) { return {l.x + r.x, l.y + r.y}; }
inline constexpr CCPoint operator-(const CCPoint& l, const CCPoint& r) { return {l.x - r.x, l.y - r.y}; }
inline constexpr CCPoint operator*(const CCPoint& p, float k) { return {p.x * k, p.y * k}; }

inline constexpr CCPoint CCPointZero{0.0f, 0.0f};

} // namespace cocos2d
