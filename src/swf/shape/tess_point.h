#pragma once

namespace gameswf {
namespace tesselate {

// A point of a shape outline in twips. Arrays of points are handed to the
// accepters and receivers as (x, y) float pairs.
struct point {
    float x = 0.0f;
    float y = 0.0f;
};

// Coordinates entering a tesselator pass through this: NaN becomes the most
// negative value and everything is clamped to +-2^30 twips, so sorting and
// interpolation stay well defined. Mesh vertices saturate to 16 bits well
// inside that range, so drawn results are unchanged.
inline float finite_coordinate(float v)
{
    const float limit = 1073741824.0f;
    if (!(v >= -limit)) {
        return -limit; // below the range, or NaN
    }
    return v > limit ? limit : v + 0.0f; // + 0 turns -0 into +0
}

} // namespace tesselate
} // namespace gameswf
