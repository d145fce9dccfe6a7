#pragma once

#include <cstdint>

#include "core/Amf.h"

// Two small values packed into one number by the server: bits 0 to 6 and bits
// 7 to 13 (the "state" of a fight participant). Higher bits carry nothing.
class HMState {
public:
    HMState() = default;
    HMState(int32_t first, int32_t second) : first_(first), second_(second) {}
    virtual ~HMState() = default;
    HMState(const HMState&) = default;
    HMState& operator=(const HMState&) = default;

    virtual int32_t getFirst() const { return first_; }
    virtual void setFirst(int32_t value) { first_ = value; }
    virtual int32_t getSecond() const { return second_; }
    virtual void setSecond(int32_t value) { second_ = value; }

    static HMState fromPacked(int32_t v) { return HMState(v & 0x7F, (v >> 7) & 0x7F); }
    static HMState fromAmf(const core::Amf& v) { return fromPacked(v.toInt()); }

private:
    int32_t first_ = 0;
    int32_t second_ = 0;
};
