#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen ("chat").
class GUIChatPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIChatPanel> create();

    GUIChatPanel();
};
