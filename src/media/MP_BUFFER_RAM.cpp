#include "media/MP_BUFFER_RAM.h"

MP_BUFFER_RAM::~MP_BUFFER_RAM() = default;

void MP_BUFFER_RAM::create(int32_t size)
{
    release();
    if (size <= 0)
        return;
    data_.reset(new uint8_t[size_t(size)]);
    capacity = size;
}

void MP_BUFFER_RAM::release()
{
    data_.reset();
    capacity = 0;
}

uint8_t* MP_BUFFER_RAM::getData()
{
    return data_.get();
}
