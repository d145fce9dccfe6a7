#pragma once

#include <functional>
#include <string>

namespace platform {

// A message in the system's own box, for a text that must reach the player
// when the game's alert window cannot show it. The box is modal: the call
// returns once the player has dismissed it. Without the client's window
// (a run without a display) nothing is shown.
void showPlainAlert(const std::string& title, const std::string& text);

// Replaces the system box (tests record the texts); an empty one restores it.
using PlainAlertShower = std::function<void(const std::string& title, const std::string& text)>;
void setPlainAlertShower(PlainAlertShower shower);

} // namespace platform
