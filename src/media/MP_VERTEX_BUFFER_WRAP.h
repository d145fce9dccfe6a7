#pragma once

#include "media/MP_BUFFER_RAM.h"

// The vertex memory of the GL device: bind points the vertex attributes at
// it as client-side arrays (0 position, 1 colour, 2 + i texture pair i).
class MP_VERTEX_BUFFER_WRAP : public MP_BUFFER_RAM {
public:
    MP_VERTEX_BUFFER_WRAP() = default;
    ~MP_VERTEX_BUFFER_WRAP() override;

    void bind(const MP_VertexFormat& format, int32_t stride) override;
};
