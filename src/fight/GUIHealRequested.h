#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <vector>

// The healing offer window "healRequestedWindow": injuries, prices and the
// answer buttons that its own code adds when it opens.
class GUIHealRequested : public GUIWindow2 {
public:
    static std::shared_ptr<GUIHealRequested> create();

    GUIHealRequested();

private:
    bool accepted_ = false;
    bool declined_ = false;
    std::shared_ptr<void> request_;
    std::vector<GUIWidgetPtr> injuryBoxes_;
    GUIFramePtr content_;
    GUIFramePtr injuryColumn_;
    GUIFramePtr priceColumn_;
    GUIFramePtr buttonRow_;
    GUIWidgetPtr acceptButton_;
    GUIWidgetPtr declineButton_;
};
