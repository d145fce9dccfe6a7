#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <list>
#include <memory>

class GUIAltManager;
class GUIAlert;
class GUIAlertButtonWithTag;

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

    // Creates the alert on first use, this frame its action target.
    void initAlertWindow();
    void showAlert(const std::string& title, const std::string& text, const std::list<GUIAlertButtonWithTag>& buttons,
                   bool keep, bool unused, const std::function<void()>& callback);
    const std::shared_ptr<GUIAlert>& getAlert() const { return alert_; }
    // Receives the tags of the alert's plain buttons before the alert closes.
    void setAlertTagHandler(std::function<void(int32_t tag)> handler) { alertTagHandler_ = std::move(handler); }

    // Close buttons of windows (-255) and the alert's buttons (323).
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

private:
    std::shared_ptr<GUIAlert> alert_;
    std::function<void(int32_t)> alertTagHandler_;
    State state_ = StateTearDown;
    std::shared_ptr<GUIAltManager> tooltipManager_;
};
