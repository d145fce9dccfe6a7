#pragma once

#include "gui/lists/GUIScrollPanel.h"

#include <memory>

// The list of the player's tasks along the left edge of the game screen.
class GUITaskList : public GUIScrollPanel {
public:
    static std::shared_ptr<GUITaskList> create();

    GUITaskList();
    ~GUITaskList() override;

    // The player's tasks changed: the lines are made again (1: a goal changed).
    void rebuild(int32_t kind);
    int32_t getRebuildCount() const { return rebuildCount_; }

private:
    int32_t rebuildCount_ = 0;
};
