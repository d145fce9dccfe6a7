#pragma once

class MainGUI;

namespace testsupport {

// Leaves the game screen for the login screen and checks that every widget
// of its build order went with it (members emptied, widgets destroyed, so
// none of their subscriptions is left); ends on the loading screen with the
// queued events delivered.
void expectGameScreenGoneOnLogin(MainGUI& gui);

} // namespace testsupport
