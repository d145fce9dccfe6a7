#pragma once

#include "engine/CCPoint.h"

namespace cocos2d {

// A 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct CCTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr CCTransform() = default;
    constexpr CCTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    // This transform followed by the parent's: the child-to-grandparent step
    // when this is a child's local transform.
    CCTransform concat(const CCTransform& parent) const;
    // The inverse through the determinant a*d - b*c; a singular transform
    // gives non-finite entries, which callers see as non-finite points.
    CCTransform invert() const;
    // Products and sums in double precision, then back to single.
    CCPoint apply(const CCPoint& p) const;
};

inline constexpr bool operator==(const CCTransform& l, const CCTransform& r)
{
    return l.a == r.a && l.b == r.b && l.c == r.c && l.d == r.d && l.tx == r.tx && l.ty == r.ty;
}
inline constexpr bool operator!=(const CCTransform& l, const CCTransform& r) { return !(l == r); }

inline constexpr CCTransform transformIdentity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

} // namespace cocos2d
