#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUILootPopup : public GUIFrame {
public:
    static std::shared_ptr<GUILootPopup> create();

    GUILootPopup();
};
