#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUISeaJourneyStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaJourneyStatus> create();

    GUISeaJourneyStatus();
};
