#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIBuffsList : public GUIFrame {
public:
    static std::shared_ptr<GUIBuffsList> create();

    GUIBuffsList();
};
