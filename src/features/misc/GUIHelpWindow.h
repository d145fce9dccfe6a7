#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "helpInfo".
class GUIHelpWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIHelpWindow> create();

    GUIHelpWindow();

    // The help part and chapter shown (0: none chosen).
    int32_t selectedPart = 0;
    int32_t selectedChapter = 0;
};
