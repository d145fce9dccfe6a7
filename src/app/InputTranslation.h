#pragma once

#include <functional>
#include <string>

union SDL_Event;

// Turns one SDL event into touches for the touch dispatcher, text for the
// current text receiver, window changes for the director and the GL view, and
// events on Model. While the main window shows a modal layer
// (GUIModalLayer) keys go to it alone: Return and Escape act on it, a text
// field inside it types, and nothing beneath hears a key.
void handleSdlEvent(const SDL_Event& event);

// Brings the window and render sizes, the input scale, the GL view and the
// projection in step with the window; logs the sizes when asked.
void onWindowSizeChanged(bool log);

// The clipboard's text, empty when it holds none.
std::string getClipboardText();
void setClipboardText(const std::string& text);

// Ends the process at once with code 0 without the game's orderly shutdown:
// the shell is released (the release the program entry installed with
// setShellRelease: engine, then SDL), then the static destructors run.
[[noreturn]] void exitProgram();
void setShellRelease(std::function<void()> release);
