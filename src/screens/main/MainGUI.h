#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIAltManager;

// The game-screen object: the frame at the top of the interface that World
// holds. It has a screen state, announced with Model event 344, and the
// tooltip manager that widgets ask to show their tooltips.
class MainGUI : public GUIFrame {
public:
    // Carried as this type (not as an integer) under "state" in event 344.
    enum State : int32_t {
        StateTearDown = 0,
        StateLoadLogin = 1,
        StateLogin = 2,
        StateLoading = 3,
        StateLocation = 4,
        StateFight = 5,
    };

    static std::shared_ptr<MainGUI> create();

    State getState() const { return state_; }
    // Moves to the state; every state but 0 is announced with Model event 344
    // at the next world frame.
    void setState(State state);

    const std::shared_ptr<GUIAltManager>& getTooltipManager() const { return tooltipManager_; }
    void setTooltipManager(std::shared_ptr<GUIAltManager> manager);

private:
    State state_ = StateTearDown;
    std::shared_ptr<GUIAltManager> tooltipManager_;
};
