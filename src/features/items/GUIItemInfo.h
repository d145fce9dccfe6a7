#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "itemInfoWindow".
class GUIItemInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIItemInfo> create();

    GUIItemInfo();
};
