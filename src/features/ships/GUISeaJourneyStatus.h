#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;

// The sea-journey status strip under the top panel: a clock and the state of
// the crew's ship.
class GUISeaJourneyStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaJourneyStatus> create();

    GUISeaJourneyStatus();
    ~GUISeaJourneyStatus() override;

    const std::shared_ptr<GUILabel>& getTextLabel() const { return textLabel_; }

    // The ship of the crew's journey (the party's identifying text).
    void setShipText(const std::string& text) { shipText_ = text; }
    const std::string& getShipText() const { return shipText_; }
    // Forgets the ship and empties the strip.
    void reset();
    // Shows the strip for the ship; false (and the strip left closed) while
    // there is no ship to show.
    bool refresh();

private:
    std::shared_ptr<GUILabel> textLabel_;
    std::string shipText_;
};
