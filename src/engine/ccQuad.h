#pragma once

#include "engine/ccColor4B.h"

#include <cstdint>
#include <type_traits>

namespace cocos2d {

// One vertex of a textured quad, laid out exactly as the vertex buffers hold
// it: position, colour, texture coordinates, 20 bytes without gaps.
struct ccQuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    ccColor4B color;
    float u = 0.0f;
    float v = 0.0f;
};

// The textured quad shared by sprites, batches, atlases and labels: 80 bytes,
// vertices bottom-left, bottom-right, top-left, top-right.
struct ccQuad {
    ccQuadVertex bl;
    ccQuadVertex br;
    ccQuadVertex tl;
    ccQuadVertex tr;
};

static_assert(sizeof(ccQuadVertex) == 20, "vertex layout is shared with GL buffers");
static_assert(sizeof(ccQuad) == 80, "quad layout is shared with GL buffers");
static_assert(std::is_trivially_copyable<ccQuad>::value, "quads are copied byte for byte");

} // namespace cocos2d
