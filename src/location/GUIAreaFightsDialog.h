#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "areaFightsDialog".
class GUIAreaFightsDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaFightsDialog> create();

    GUIAreaFightsDialog();
};
