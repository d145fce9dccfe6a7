#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUITaskList : public GUIFrame {
public:
    static std::shared_ptr<GUITaskList> create();

    GUITaskList();
};
