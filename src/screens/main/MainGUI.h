#pragma once

#include "gui/core/GUIFrame.h"

#include "engine/CCPoint.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

class GUIAltManager;
class GUIAlert;
class GUIAlertButtonWithTag;
class GUIPopupManager;
namespace Gui {
namespace Notification {
class ItemsFrame;
}
struct PopupDef;
} // namespace Gui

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

    // One request for the number pad: who asks (its name), the title and
    // picture, the initial value, the largest value (0: no bound) and the
    // point in this frame's coordinates where the pad opens.
    struct NumpadRequest {
        std::string name;
        std::string title;
        std::string picture;
        int32_t initial = 0;
        int32_t maximum = 0;
        cocos2d::CCPoint point;
    };
    // Announces Evt::NumpadClosed (368) at once for the entry it replaces,
    // then takes the new entry; the pad answers later with
    // Evt::NumpadValue (367) and Evt::NumpadClosed through Model.
    void showNumpad(const std::string& name, const std::string& title, const std::string& picture, int32_t initial,
                    int32_t maximum, const cocos2d::CCPoint& point);
    // The entry last asked for; none before the first request.
    const NumpadRequest* getNumpadRequest() const { return hasNumpadRequest_ ? &numpadRequest_ : nullptr; }

    const std::shared_ptr<GUIAltManager>& getTooltipManager() const { return tooltipManager_; }
    void setTooltipManager(std::shared_ptr<GUIAltManager> manager);

    // Creates the alert on first use, this frame its action target.
    void initAlertWindow();
    void showAlert(const std::string& title, const std::string& text, const std::list<GUIAlertButtonWithTag>& buttons,
                   bool keep, bool unused, const std::function<void()>& callback);
    const std::shared_ptr<GUIAlert>& getAlert() const { return alert_; }
    // Receives the tags of the alert's plain buttons before the alert closes.
    void setAlertTagHandler(std::function<void(int32_t tag)> handler) { alertTagHandler_ = std::move(handler); }

    // The notification column: collapsed on the location screen, expanded on
    // the fight screen.
    void setNotifications(std::shared_ptr<Gui::Notification::ItemsFrame> column);
    const std::shared_ptr<Gui::Notification::ItemsFrame>& getNotifications() const { return notifications_; }

    // Hint popups: the manager is made on first use; false when the request
    // only closed the same open popup.
    bool showPopup(const Gui::PopupDef& def);
    const std::shared_ptr<GUIPopupManager>& getPopupManager() const { return popupManager_; }
    // A touch that hits no open popup, no popup target or touch-safe widget
    // and not the open alert closes every popup.
    bool onTouchBegan(const cocos2d::CCTouchSet& touches) override;

    // Close buttons of windows (-255) and the alert's buttons (323).
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

private:
    std::shared_ptr<GUIAlert> alert_;
    std::shared_ptr<Gui::Notification::ItemsFrame> notifications_;
    std::shared_ptr<GUIPopupManager> popupManager_;
    std::function<void(int32_t)> alertTagHandler_;
    State state_ = StateTearDown;
    std::shared_ptr<GUIAltManager> tooltipManager_;
    NumpadRequest numpadRequest_;
    bool hasNumpadRequest_ = false;
};
