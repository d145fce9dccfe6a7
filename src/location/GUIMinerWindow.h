#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "minerWindow".
class GUIMinerWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMinerWindow> create();

    GUIMinerWindow();
};
