#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "auction".
class GUIAuction : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAuction> create();

    GUIAuction();
};
