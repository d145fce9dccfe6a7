#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class ExpirableItemsManager : public GUIFrame {
public:
    static std::shared_ptr<ExpirableItemsManager> create();

    ExpirableItemsManager();
};
