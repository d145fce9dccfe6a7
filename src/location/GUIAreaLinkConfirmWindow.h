#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "linkConfirmWindow".
class GUIAreaLinkConfirmWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkConfirmWindow> create();

    GUIAreaLinkConfirmWindow();
};
