#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "areaPreloader".
class TAreaPreloaderWnd : public GUIWindow2 {
public:
    static std::shared_ptr<TAreaPreloaderWnd> create();

    TAreaPreloaderWnd();
};
