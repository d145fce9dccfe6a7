#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>

class GUILabel;

// The text of the busy overlay with its countdown to a server time, updated
// once a second. When less than a second is left the armed time-out closes
// the overlay and runs once.
class GUILoaderTimer : public GUIFrame {
public:
    static std::shared_ptr<GUILoaderTimer> create();

    GUILoaderTimer();
    void init_construct() override;
    void clientUpdate(float dt) override;

    // Fills the timer for one showing; the next countdown update is at once.
    void arm(double endTime, const std::string& text, std::function<void()> onTimeout);
    void disarm() { onTimeout_ = nullptr; }

    double getEndTime() const { return endTime_; }
    bool isArmed() const { return static_cast<bool>(onTimeout_); }
    const std::shared_ptr<GUILabel>& getTextLabel() const { return textLabel_; }
    const std::shared_ptr<GUILabel>& getCountdownLabel() const { return countdownLabel_; }

private:
    void tickCountdown();

    double endTime_ = 0.0;
    std::shared_ptr<GUILabel> textLabel_;
    std::shared_ptr<GUILabel> countdownLabel_;
    std::function<void()> onTimeout_;
    float tick_ = 1.0f;
};
