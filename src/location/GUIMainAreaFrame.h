#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIMainAreaFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIMainAreaFrame> create();

    GUIMainAreaFrame();
};
