#pragma once

#include "gui/core/GUIFrame.h"

#include <array>
#include <memory>

// The progress of both fleets in a sea fight; its own code fills it when the
// fight starts.
class GUIShipsProgressBar : public GUIFrame {
public:
    GUIShipsProgressBar();
    ~GUIShipsProgressBar() override;

private:
    std::array<GUIWidgetPtr, 9> parts_;
    int32_t ourShips_ = 0;
    int32_t theirShips_ = 0;
};
