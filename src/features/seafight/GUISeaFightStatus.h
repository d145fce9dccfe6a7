#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;

// The sea-fight status strip under the top panel: the time left on the left
// half, the value at stake on the right one.
class GUISeaFightStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaFightStatus> create();

    GUISeaFightStatus();
    ~GUISeaFightStatus() override;

    const GUIFramePtr& getLeftHalf() const { return leftHalf_; }
    const GUIFramePtr& getRightHalf() const { return rightHalf_; }
    const std::shared_ptr<GUILabel>& getTimeLabel() const { return timeLabel_; }
    const std::shared_ptr<GUILabel>& getValueLabel() const { return valueLabel_; }

private:
    GUIFramePtr leftHalf_;
    GUIFramePtr rightHalf_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUILabel> valueLabel_;
};
