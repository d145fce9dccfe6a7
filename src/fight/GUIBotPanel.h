#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIBotPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIBotPanel> create();

    GUIBotPanel();
};
