#include "media/MP_BUFFER.h"

MP_BUFFER::~MP_BUFFER() = default;

void MP_BUFFER::create(int32_t size)
{
    release();
    capacity = size;
}

void MP_BUFFER::release()
{
    capacity = 0;
}

uint8_t* MP_BUFFER::getData()
{
    return nullptr;
}

void MP_BUFFER::unlock() {}

void MP_BUFFER::bind(const MP_VertexFormat&, int32_t) {}
