#pragma once

#include "features/tooltips/GUIBaseAlt.h"

class GUILabel;

// A countdown tooltip ("timer"): the format with the time left until the
// finish time (server clock, seconds), then the finish text.
class GUITimerAlt : public GUIBaseAlt {
public:
    static std::shared_ptr<GUITimerAlt> create(const EventParams& data);

    explicit GUITimerAlt(const EventParams& data);
    ~GUITimerAlt() override;

    void clientUpdate(float dt) override;

    const std::shared_ptr<GUILabel>& label() const { return label_; }
    double finishTime() const { return finishTime_; }

    // The label's text at the server time.
    std::string textAt(double serverTime) const;

private:
    std::string format_;
    std::string finishText_;
    double finishTime_ = 0.0;
    std::shared_ptr<GUILabel> label_;
};
