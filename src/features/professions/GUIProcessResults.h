#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "processResultWindow".
class GUIProcessResults : public GUIWindow2 {
public:
    static std::shared_ptr<GUIProcessResults> create();

    GUIProcessResults();
};
