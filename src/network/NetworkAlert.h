#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vesku {
namespace Network {

// An alert the network layer raises (a refused command, a lost connection, a
// missing shard list), described as a plain value: the network layer has no
// widgets. The main window installs the handler and turns the value into its
// alert window. Texts are already translated and escaped for the markup.
struct NetworkAlert {
    struct Button {
        std::string text;
        std::string style; // "Green", "Red"
        // A tag the main window routes to its own action; 0 when none.
        int tag = 0;
        std::function<void()> action;
        // After the action: unset or true closes the alert, false keeps it
        // open (a button that may be pressed again).
        std::optional<bool> closeAlert;
    };
    std::string title;
    std::string text;
    std::vector<Button> buttons;
    // A kept alert makes the main window ignore later ones while it is open.
    bool keep = false;
    // Run when the player closes the alert with its close control.
    std::function<void()> onClose;
};

// Without a handler the alert is dropped (no main window shows it);
// raiseAlert tells whether a handler took it.
void setNetworkAlertHandler(std::function<void(const NetworkAlert&)> handler);
bool raiseAlert(const NetworkAlert& alert);

// The busy overlay over the screen while the connection signs in: shown with
// a title, hidden with none. Nothing without a handler.
void setBusyOverlayHandler(std::function<void(bool show, const std::string& title)> handler);
void showBusyOverlay(const std::string& title);
void hideBusyOverlay();

// The re-login action after the session reset: the main window ends the
// program or returns to the login screen. Nothing without a handler.
void setReLoginHandler(std::function<void()> handler);
void reLogin();

} // namespace Network
} // namespace Vesku
