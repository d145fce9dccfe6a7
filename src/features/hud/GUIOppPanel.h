#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen ("opp_panel").
class GUIOppPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIOppPanel> create();

    GUIOppPanel();
};
