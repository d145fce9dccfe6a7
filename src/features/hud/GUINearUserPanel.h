#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUINearUserPanel : public GUIFrame {
public:
    static std::shared_ptr<GUINearUserPanel> create();

    GUINearUserPanel();
};
