#pragma once

namespace Detail {

// Opens the kept "Информация" alert telling the player to log in again. Its
// green button resets the game session and hands over to the main window;
// offerCancel adds a red button that only closes the alert (the enter
// reply's variant).
void showResetAlert(bool offerCancel);

} // namespace Detail
