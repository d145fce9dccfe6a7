#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUISeaFightWidgets : public GUIFrame {
public:
    static std::shared_ptr<GUISeaFightWidgets> create();

    GUISeaFightWidgets();
};
