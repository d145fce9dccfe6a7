#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIPopupManager : public GUIFrame {
public:
    static std::shared_ptr<GUIPopupManager> create();

    GUIPopupManager();
};
