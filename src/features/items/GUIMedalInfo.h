#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The game-screen window "medalInfoWindow".
class GUIMedalInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMedalInfo> create();

    GUIMedalInfo();
};
