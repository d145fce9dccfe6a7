#pragma once

#include "media/MP_BUFFER.h"

#include <memory>

// A buffer in main memory.
class MP_BUFFER_RAM : public MP_BUFFER {
public:
    MP_BUFFER_RAM() = default;
    ~MP_BUFFER_RAM() override;

    // A size below 0 takes nothing.
    void create(int32_t size) override;
    void release() override;
    uint8_t* getData() override;

private:
    std::unique_ptr<uint8_t[]> data_;
};
