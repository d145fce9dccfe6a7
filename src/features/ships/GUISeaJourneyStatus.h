#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;

// The sea-journey status strip under the top panel: a clock and the state of
// the crew's ship.
class GUISeaJourneyStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaJourneyStatus> create();

    GUISeaJourneyStatus();
    ~GUISeaJourneyStatus() override;

    const std::shared_ptr<GUILabel>& getTextLabel() const { return textLabel_; }

private:
    std::shared_ptr<GUILabel> textLabel_;
};
