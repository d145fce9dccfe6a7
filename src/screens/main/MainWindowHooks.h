#pragma once

#include <memory>

class MainGUI;
class NotificationTileColumn;

// Answers the player model's requests to the main window
// (screens/main/MainWindowRequests.h and the notification column of
// features/notifications/NotificationRequests.h) with the game screen's
// windows: installed once the game screen is built, removed when it goes.
namespace MainWindowHooks {

// Installs every handler for the window (held weakly) and its notification
// column.
void install(const std::shared_ptr<MainGUI>& gui);
// Removes the handlers when they are the window's; nothing otherwise.
void remove(const MainGUI* gui);
// The window whose handlers are installed; null when none.
const MainGUI* owner();
// The installed notification column; null when none.
NotificationTileColumn* tileColumn();

} // namespace MainWindowHooks
