#include "screens/main/MainWindowHooks.h"

#include "core/Model.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/notifications/NotificationTileColumn.h"
#include "player/DiceRequests.h"
#include "features/minigames/GUIDiceWnd.h"
#include "fight/GUIFightResults.h"
#include "gui/core/GUIWidget.h"
#include "screens/login/GuestRegistrationWindow.h"
#include "screens/main/MainGUI.h"
#include "player/MainWindowRequests.h"

namespace main_window_hooks_detail {

struct Installed {
    const MainGUI* owner = nullptr;
    std::unique_ptr<NotificationTileColumn> column;
};

// Never destroyed: a main window destroyed with World at program exit still
// removes its hooks.
Installed& installed()
{
    static auto* state = new Installed;
    return *state;
}

} // namespace main_window_hooks_detail

namespace MainWindowHooks {

void install(const std::shared_ptr<MainGUI>& gui)
{
    auto& state = main_window_hooks_detail::installed();
    if (!gui || state.owner == gui.get())
        return;
    std::weak_ptr<MainGUI> weak = gui;
    MainWindowRequests::setStateSource([weak] {
        auto window = weak.lock();
        return window ? int(window->getState()) : -1;
    });
    MainWindowRequests::setGuestRegistrationHandler([weak] {
        auto window = weak.lock();
        if (!window || !window->getGuestRegistrationWindow())
            return;
        const auto& guest = window->getGuestRegistrationWindow();
        guest->setPosition(window->getWidth() / 2, window->getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
        guest->open();
    });
    MainWindowRequests::setReLoginHandler([weak] {
        // The re-login alert's button: the same tag as the leave question's.
        if (auto window = weak.lock())
            window->onAlertTag(-151);
    });
    MainWindowRequests::setFightResultsHandler([weak](const FightResultVO& result, float showNow) {
        auto window = weak.lock();
        if (window && window->getFightResults())
            window->getFightResults()->showResult(result, showNow);
    });
    MainWindowRequests::setStoreOfferHandler([weak](int32_t itemTplId) {
        // openStore passes the feature gate for "store" first.
        if (auto window = weak.lock())
            window->openStore(World::instance().getSettings().globalStoreNpc(), itemTplId);
    });
    DiceRequests::setDiceWindowHandler([weak](const DiceInfo& info) {
        if (auto window = weak.lock())
            GUIDiceWnd::openWithData(window->getDiceWnd().get(), info);
    });
    state.owner = gui.get();
    state.column = std::make_unique<NotificationTileColumn>(gui->getNotifications());
    NotificationRequests::setColumn(state.column.get());
}

void remove(const MainGUI* gui)
{
    auto& state = main_window_hooks_detail::installed();
    if (!gui || state.owner != gui)
        return;
    MainWindowRequests::clearHandlers();
    DiceRequests::setDiceWindowHandler(nullptr);
    NotificationRequests::setColumn(nullptr);
    state.column.reset();
    state.owner = nullptr;
}

const MainGUI* owner() { return main_window_hooks_detail::installed().owner; }

NotificationTileColumn* tileColumn() { return main_window_hooks_detail::installed().column.get(); }

} // namespace MainWindowHooks
