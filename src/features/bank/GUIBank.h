#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "bank".
class GUIBank : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBank> create();

    GUIBank();

    void onOpen() override;
};
