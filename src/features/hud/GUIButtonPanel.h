#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIButtonPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIButtonPanel> create();

    GUIButtonPanel();
};
