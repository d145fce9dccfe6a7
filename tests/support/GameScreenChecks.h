#pragma once

#include <cstddef>

class MainGUI;

namespace testsupport {

// Leaves the game screen for the login screen and checks that every widget
// of its build order went with it (members emptied, widgets destroyed), then,
// back on the loading screen with the queued events delivered, that Model has
// the given number of listeners: nothing of the game screen, nor of the login
// screen just left, is left listening.
void expectGameScreenGoneOnLogin(MainGUI& gui, size_t listeners);

} // namespace testsupport
