#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "repairWindow".
class GUIRepairWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRepairWindow> create();

    GUIRepairWindow();
};
