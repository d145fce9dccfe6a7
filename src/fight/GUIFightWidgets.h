#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

// A widget of the game screen ("fight").
class GUIFightWidgets : public GUIFrame {
public:
    static std::shared_ptr<GUIFightWidgets> create();

    GUIFightWidgets();

    // The fight on screen is over: its panels close.
    void finishFight();
    bool isFightFinished() const { return fightFinished_; }

private:
    bool fightFinished_ = false;
};
