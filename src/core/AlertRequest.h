#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vesku {
namespace Network {

// An alert that code without widgets (the game server client, the player
// model, the data load) asks the main window to open: a plain value, shared
// by the toolkit's alert window and every layer that raises one. The main
// window installs the handler (setAlertHandler) and turns the request into
// its alert window. Texts are already translated.
struct AlertRequest {
    struct Button {
        std::string text;
        std::string style; // "Green", "Red"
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

using AlertHandler = std::function<void(const AlertRequest&)>;
// Without a handler alerts are dropped (the main window has no alert yet);
// openAlert tells whether a handler took the request.
void setAlertHandler(AlertHandler handler);
bool openAlert(const AlertRequest& request);

// The main window's busy overlay. A plain one shows a text; a timed action
// counts down to finishTime (server seconds) under its title and, with
// userInterrupt, offers the "Прервать" button (which sends
// "interruptAction"). onDone runs at most once, on the interrupt or when the
// time is up.
struct LoaderRequest {
    std::string title;
    bool userInterrupt = false;
    std::function<void()> onDone;
    bool stayOnTop = false;
    double finishTime = 0.0;
};

// Show with the request, or hide (the request then empty).
using LoaderHandler = std::function<void(bool show, const LoaderRequest& request)>;
void setLoaderHandler(LoaderHandler handler);
void showLoader(const std::string& text);
void showLoader(const LoaderRequest& request);
void hideLoader();

// The busy overlay of a timed action, on top: its title, whether the player
// may interrupt it, and its finish time (server seconds). hideLoader closes it.
void showTimedLoader(const std::string& title, bool userInterrupt, double finishTime);

} // namespace Network
} // namespace Vesku
