#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen ("my_panel").
class GUIPersPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIPersPanel> create();

    GUIPersPanel();
};
