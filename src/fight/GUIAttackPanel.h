#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIAttackPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIAttackPanel> create();

    GUIAttackPanel();
};
