#pragma once

#include "engine/CCPoint.h"
#include "engine/CCSize.h"

namespace cocos2d {

struct CCRectangle {
    CCPoint origin;
    CCSize size;

    constexpr CCRectangle() = default;
    constexpr CCRectangle(const CCPoint& o, const CCSize& s) : origin(o), size(s) {}
    constexpr CCRectangle(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Half-open on the far edges, so rectangles that share an edge never both
    // hold a point on it.
    constexpr bool containsPoint(const CCPoint& p) const
    {
        return p.x >= getMinX() && p.x < getMaxX() && p.y >= getMinY() && p.y < getMaxY();
    }
};

inline constexpr bool operator==(const CCRectangle& l, const CCRectangle& r)
{
    return l.origin == r.origin && l.size == r.size;
}
inline constexpr bool operator!=(const CCRectangle& l, const CCRectangle& r) { return !(l == r); }

inline constexpr CCRectangle CCRectangleZero{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace cocos2d
