#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen.
class GUIAreaLinks : public GUIFrame {
public:
    static std::shared_ptr<GUIAreaLinks> create();

    GUIAreaLinks();

    // Closes the open list; with deselect the buttons lose their selection.
    void hideList(bool deselect);
};
