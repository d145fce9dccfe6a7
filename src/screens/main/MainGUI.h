#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class GUIAltManager;
class GUIAlert;
class GUIAlertButtonWithTag;
class GUILoader;
class GUIRenameWindow;
namespace Gui {
namespace Notification {
class ItemsFrame;
}
} // namespace Gui

namespace Modules {
namespace MainWindow {
class WidgetsHolder;
}
namespace Login {
class Frame;
class LoadFrame;
} // namespace Login
} // namespace Modules

// The game-screen object: the frame at the top of the interface that World
// holds. It switches between the screens of the run (its state, announced
// with Model event 344), owns every widget of the current screen through its
// widget holder, and is where the network's alerts and busy overlay appear.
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

    // The Model events the frame listens to, in subscription order.
    static const std::vector<Evt>& subscribedEvents();

    // Makes the frame; the network's alert and loader requests reach the
    // frame made last until it is destroyed.
    static std::shared_ptr<MainGUI> create();

    MainGUI();
    ~MainGUI() override;

    State getState() const { return state_; }
    // Switches the screen; every state but 0 saves the file cache index and
    // is announced with Model event 344 at the next world frame.
    void setState(State state);
    // Empties the screen and starts a new widget holder.
    void resetScreen();
    // Shows the login controller (state 2, once the main cross-shard list is there).
    void doSetStateToLoginRoutine();
    // Builds the game-screen widgets that do not exist yet and closes those
    // that must not stay open (states 4 and 5).
    void setupWidgets();
    // Places the root content frame and the screen background to the size.
    void layoutRootContent();

    Modules::MainWindow::WidgetsHolder* getWidgetsHolder() const { return holder_.get(); }
    const GUIFramePtr& getRootContent() const { return rootContent_; }

    const std::shared_ptr<GUIAltManager>& getTooltipManager() const { return tooltipManager_; }
    void setTooltipManager(std::shared_ptr<GUIAltManager> manager);

    // Creates the alert on first use (only while a widget holder exists),
    // this frame its action target.
    void initAlertWindow();
    void showAlert(const std::string& title, const std::string& text, const std::list<GUIAlertButtonWithTag>& buttons,
                   bool keep, bool unused, const std::function<void()>& callback);
    const std::shared_ptr<GUIAlert>& getAlert() const { return alert_; }
    // Receives the tags of the alert's plain buttons before the alert closes.
    void setAlertTagHandler(std::function<void(int32_t tag)> handler) { alertTagHandler_ = std::move(handler); }

    // The busy overlay: a gear, with a text a countdown to the server time
    // deadline, with interruptible a "Прервать" button. The callback runs at
    // most once, on the interrupt or the time-out.
    void showLoader(const std::string& text, double deadline, bool interruptible, const std::function<void()>& callback,
                    bool stayOnTop);
    void hideLoader();

    const std::shared_ptr<GUILoader>& getLoader() const { return loader_; }
    const std::shared_ptr<GUIRenameWindow>& getRenameWindow() const { return renameWindow_; }
    const std::shared_ptr<Modules::Login::LoadFrame>& getLoadFrame() const { return loadFrame_; }
    const std::shared_ptr<Modules::Login::Frame>& getLoginFrame() const { return loginFrame_; }
    const GUIFramePtr& getPopupFrame() const { return popupFrame_; }

    // The notification column: collapsed on the location screen, expanded on
    // the fight screen.
    void setNotifications(std::shared_ptr<Gui::Notification::ItemsFrame> column);
    const std::shared_ptr<Gui::Notification::ItemsFrame>& getNotifications() const { return notifications_; }

    const std::list<std::string>& getOpenModules() const { return openModules_; }
    bool getGuestRegistration() const { return guestRegistration_; }
    void setGuestRegistration(bool flag) { guestRegistration_ = flag; }
    std::map<std::string, GUIWidgetPtr>& getBrokenItemNotifications() { return brokenItemNotifications_; }
    std::unordered_map<uint64_t, GUIWidgetPtr>& getCollectionNotifications() { return collectionNotifications_; }

    // The open window names (316, 317) and closing a window by name (318).
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    // Close buttons of windows (-255) and the alert's buttons (323).
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

private:
    void installNetworkHooks();
    void dropScreen();
    void showLoadFrame(bool beforeLogin);
    void enterLogin();
    void closeLoaderFlags();

    State state_ = StateTearDown;
    std::list<std::string> openModules_;
    bool guestRegistration_ = false;
    std::map<std::string, GUIWidgetPtr> brokenItemNotifications_;
    std::unordered_map<uint64_t, GUIWidgetPtr> collectionNotifications_;
    std::unique_ptr<Modules::MainWindow::WidgetsHolder> holder_;
    std::shared_ptr<Modules::Login::LoadFrame> loadFrame_;
    std::shared_ptr<Modules::Login::Frame> loginFrame_;
    std::shared_ptr<GUILoader> loader_;
    std::shared_ptr<GUIAlert> alert_;
    GUIFramePtr popupFrame_;
    std::shared_ptr<Gui::Notification::ItemsFrame> notifications_;
    std::shared_ptr<GUIRenameWindow> renameWindow_;
    std::shared_ptr<GUIAltManager> tooltipManager_;
    GUIFramePtr rootContent_;
    std::function<void(int32_t)> alertTagHandler_;
    bool ownsHooks_ = false;
};
