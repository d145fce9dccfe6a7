#pragma once

#include <cstdint>

// When the frame loop runs a frame, and with which step: the time collected
// since the previous frame, at least 1/60 s. After a stall exactly one frame
// runs with the whole collected time; there are no catch-up frames.
class FrameTiming {
public:
    static constexpr double kThreshold = 1.0 / 60.0;

    // Adds the time since the previous call (SDL ticks in ms; the unsigned
    // difference survives the counter's wrap). True when a frame is due.
    bool collect(uint32_t nowTicks)
    {
        accumulator_ += double(uint32_t(nowTicks - lastTicks_)) / 1000.0;
        lastTicks_ = nowTicks;
        return accumulator_ >= kThreshold;
    }
    // The frame's step; the collected time starts again from 0.
    float takeStep()
    {
        const float step = float(accumulator_);
        accumulator_ = 0.0;
        return step;
    }
    double accumulated() const { return accumulator_; }

private:
    uint32_t lastTicks_ = 0;
    double accumulator_ = 0.0;
};
