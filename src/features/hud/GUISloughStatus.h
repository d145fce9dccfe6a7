#pragma once

#include "features/hud/StatusListPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BgVO;
class GUILabel;

// The battleground score list under the top panel, left of the centre line.
class GUISloughStatus : public StatusListPanel {
public:
    static std::shared_ptr<GUISloughStatus> create();

    GUISloughStatus();
    ~GUISloughStatus() override;

    const std::shared_ptr<GUILabel>& getValueLabel() const { return valueLabel_; }

    // The phase countdown: the tick runs now and once per whole second that
    // passes on the panel's clock, with the seconds left (negative for a
    // phase already over, handed on unchanged).
    void setCountdown(double endTime, int32_t secondsLeft, std::function<void(int32_t)> tick);
    double getCountdownEnd() const { return countdownEnd_; }
    int32_t getSecondsLeft() const { return secondsLeft_; }
    // Replaces the score lines with the members still on the battleground,
    // best score first (equal scores in member order): the first two in the
    // body, the rest in the details; the player's own line light green. The
    // countdown runs to the phase end from the server time.
    void showScores(const BgVO& bg, const std::string& ownNick, double serverTime);
    // The nicks of the score lines shown, in their order.
    std::vector<std::string> entries;

    void updateAnimation(float dt) override;

private:
    std::shared_ptr<GUILabel> valueLabel_;
    double countdownEnd_ = 0.0;
    int32_t secondsLeft_ = 0;
    float tickTime_ = 0.0f;
    std::function<void(int32_t)> tick_;
};
