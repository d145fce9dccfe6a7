#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "areaLinkDialog".
class GUIAreaLinkDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkDialog> create();

    GUIAreaLinkDialog();
};
