#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "partyLootDialog".
class GUIPartyLootDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPartyLootDialog> create();

    GUIPartyLootDialog();
};
