#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUIListPanel;

// The window of ships detected nearby "detectShipsWindow": half the screen at
// most; it shrinks to a short list.
class GUIDetectedShipsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDetectedShipsWindow> create();

    GUIDetectedShipsWindow();

    int32_t getGreatestListHeight() const { return greatestListHeight_; }

private:
    std::shared_ptr<GUIListPanel> list_;
    int32_t greatestListHeight_ = 0;
};
