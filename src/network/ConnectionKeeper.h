#pragma once

#include "core/EventListener.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

// Watches the game connection from the main thread and brings the player
// back when it breaks: the reconnect dialog, a log-in again through the
// account script with the stored data, the day-long fall-back from TCP to
// HTTP(S) after a failed TCP reconnect, and the relogin dialog when the
// game data changed on the server meanwhile. One per world session.
class ConnectionKeeper : public EventListener {
public:
    enum State : uint32_t { Idle = 0, InGame = 1, LoggedInElsewhere = 2, LoggingInAgain = 3 };

    ConnectionKeeper();
    ~ConnectionKeeper() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onNetworkError(const std::error_condition& condition);
    void onConnected();
    void relogin();

    void showReconnect(const std::string& text);
    void showRelogin();
    void showNetworkError(const std::error_condition& condition);

    // The return to the log-in screen (the world's session tear-down), run
    // by the dialogs' leave buttons; the world installs it.
    static void setReturnToLogin(std::function<void()> action);
    // Runs the installed return to the log-in screen, when there is one.
    static void returnToLogin();

    uint32_t state = Idle;
    std::optional<std::string> m_oldConfigVersionOptional;
    bool httpFallbackActive = false;
    // One of the keeper's own alerts (reconnect, relogin) was opened since
    // the keeper was last in the game.
    bool alertShown = false;
    // An "enter" went out and its reply is awaited: only then does a failed
    // enter reply bring the reconnect dialog. Both roads into the game (the
    // world's first entry and a log-in again) call onConnected right before
    // or after sending "enter".
    bool entering = false;

private:
    // The alerts' actions hold this weakly: a keeper replaced while its
    // alert is open is no longer reached by a click.
    void markConnected();

    std::shared_ptr<ConnectionKeeper*> self_ = std::make_shared<ConnectionKeeper*>(this);
};

// The translated "connection lost" text followed by the detail as given.
std::string makeReconnectMessage(const std::string& detail);
