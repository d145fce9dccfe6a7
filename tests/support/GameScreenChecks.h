#pragma once

#include <cstddef>

class MainGUI;

namespace testsupport {

// Leaves the game screen for the login screen and checks that every widget
// of its build order went with it (members emptied, widgets destroyed), then,
// back on the loading screen, that Model has the given number of listeners:
// nothing of the game screen is left listening.
void expectGameScreenGoneOnLogin(MainGUI& gui, size_t listeners);

} // namespace testsupport
