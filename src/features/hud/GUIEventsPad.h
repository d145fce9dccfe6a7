#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIEventsPad : public GUIFrame {
public:
    static std::shared_ptr<GUIEventsPad> create();

    GUIEventsPad();
};
