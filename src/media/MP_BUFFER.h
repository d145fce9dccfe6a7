#pragma once

#include <cstdint>

// The vertex layout of the emitter being drawn: bit 0 of flags says the
// vertices carry a colour; textureCoordinates pairs follow it.
struct MP_VertexFormat {
    int32_t flags = 0;
    int32_t textureCoordinates = 0;
};

// Memory the particle kit writes an emitter's vertices or indices into.
// capacity is what is allocated, used what the emitter being drawn needs.
// This base holds no memory.
class MP_BUFFER {
public:
    MP_BUFFER() = default;
    virtual ~MP_BUFFER();
    MP_BUFFER(const MP_BUFFER&) = delete;
    MP_BUFFER& operator=(const MP_BUFFER&) = delete;

    // Releases, then takes size bytes.
    virtual void create(int32_t size);
    virtual void release();
    virtual uint8_t* getData();
    virtual void unlock();
    // Hands the memory to GL as the vertex attributes of format.
    virtual void bind(const MP_VertexFormat& format, int32_t stride);

    int32_t capacity = 0;
    int32_t used = 0;
};
