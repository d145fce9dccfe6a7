#pragma once

#include "core/AlertRequest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vesku {
namespace Network {

// An alert the network layer raises (a refused command, a lost connection, a
// missing shard list): the floor's plain alert value. The main window installs
// the handler and shows it in its alert window. Texts are already translated
// and escaped for the markup.
using NetworkAlert = AlertRequest;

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
