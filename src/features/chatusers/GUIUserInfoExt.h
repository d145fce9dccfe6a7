#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "userExtInfoWindow".
class GUIUserInfoExt : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUserInfoExt> create();

    GUIUserInfoExt();
};
