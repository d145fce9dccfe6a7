#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIBottomPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIBottomPanel> create();

    GUIBottomPanel();
};
