#pragma once

#include <string>

struct SDL_Cursor;
class FrameTiming;

// The whole life of the process on the main thread: start-up (window, GL,
// the application's launch), the frame loop until quit, the orderly
// shutdown. 0 after the loop ended; 1 when SDL, the window or its renderer
// cannot be made.
int runApplication(int argc, char** argv);

// The extra certificate authority of every HTTPS transfer: the environment's
// TARVENOR_CA_BUNDLE (scripts/run hands over the local game server's test
// authority this way) for this run only, else the "caBundle" setting. The
// setting changes only through the settings, so a test authority never stays
// trusted in later runs.
void applyCaBundle(const char* environmentValue);

// The orderly end of the game's objects after the frame loop, in the order
// they depend on each other: the GL programs, the fight model, the account
// script client, the connection keeper, the game server object (its game
// client stopped first), the player model; then the network thread stops.
void shutdownGame();

// The end of the shell after the game's shutdown, and before exitProgram:
// the root layer and everything the engine holds are released while the GL
// context exists, then SDL (ShellState::release). Static destructors find
// nothing left that reaches SDL or GL.
void releaseShell();

// A colour cursor from a PNG of the bundle, hot spot (2, 2); null when the
// picture cannot be read or SDL refuses it.
SDL_Cursor* loadCursor(const std::string& resourcePath);

// One frame of the loop: the collected events are translated, the hover
// touch sent, the director steps with the collected time, the cursor is
// updated and the frame presented.
void runFrame(FrameTiming& timing);
