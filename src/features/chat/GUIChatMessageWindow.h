#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "chatMessageWindow".
class GUIChatMessageWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChatMessageWindow> create();

    GUIChatMessageWindow();
};
