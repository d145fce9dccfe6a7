#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen ("tutorialPad").
class GUITutorialPad : public GUIFrame {
public:
    static std::shared_ptr<GUITutorialPad> create();

    GUITutorialPad();
};
