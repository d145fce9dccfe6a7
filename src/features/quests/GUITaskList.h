#pragma once

#include "gui/lists/GUIScrollPanel.h"

#include <memory>

// The list of the player's tasks along the left edge of the game screen.
class GUITaskList : public GUIScrollPanel {
public:
    static std::shared_ptr<GUITaskList> create();

    GUITaskList();
    ~GUITaskList() override;
};
