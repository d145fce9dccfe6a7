#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

class GUILabel;

// A small "+N" that rises and fades over about 1.6 s: a mana gain (blue) or
// a rage gain (red) over the stands panel's bar. Its owner queues it, starts
// it and removes it once finished.
class FlightSymbolSmall : public GUIFrame {
public:
    static constexpr int32_t Steps = 42;

    static std::shared_ptr<FlightSymbolSmall> create(int32_t value, bool red);

    FlightSymbolSmall();
    ~FlightSymbolSmall() override;

    void clientUpdate(float dt) override;
    virtual bool isStarted() const { return started; }
    virtual void setStarted(bool value) { started = value; }

    bool started = false;
    std::vector<float> yOffsets;
    std::vector<float> opacities;
    std::shared_ptr<GUILabel> label;
    int32_t step = 0;
    float stepTimer = 0.0f;
    bool finished = false;
    bool red = false;
};
