#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// The client's window, registered by the program entry once it exists.
// Without one, the window's current GL context decides.
void setMainWindow(SDL_Window* window);
SDL_Window* mainWindow();

// True while the client's window has the keyboard focus (the user works in
// it); false without a window.
bool isApplicationActive();

// The badge stands in the window's title as "(label) title"; an empty label
// restores the plain title.
void setBadgeLabel(const std::string& label);

// Asks the desktop to mark the window until the user brings it forward.
void requestAttention();

} // namespace platform
