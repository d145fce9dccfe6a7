#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "fightresults".
class GUIFightResults : public GUIWindow2 {
public:
    static std::shared_ptr<GUIFightResults> create();

    GUIFightResults();
};
