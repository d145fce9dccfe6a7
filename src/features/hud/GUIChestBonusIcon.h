#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen ("chestBonusIcon").
class GUIChestBonusIcon : public GUIFrame {
public:
    static std::shared_ptr<GUIChestBonusIcon> create();

    GUIChestBonusIcon();
};
