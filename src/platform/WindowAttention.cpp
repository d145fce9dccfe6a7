#include "platform/WindowAttention.h"

#include <SDL.h>

namespace platform {

namespace windowattention_detail {

SDL_Window*& registered()
{
    static SDL_Window* window = nullptr;
    return window;
}

// The title the window had before the first badge, kept while a badge shows.
struct BadgeTitle {
    SDL_Window* window = nullptr;
    std::string plain;
    bool showing = false;
};

BadgeTitle& badgeTitle()
{
    static BadgeTitle title;
    return title;
}

} // namespace windowattention_detail

void setMainWindow(SDL_Window* window)
{
    windowattention_detail::registered() = window;
    windowattention_detail::badgeTitle() = windowattention_detail::BadgeTitle();
}

SDL_Window* mainWindow()
{
    if (SDL_Window* window = windowattention_detail::registered())
        return window;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return nullptr;
    return SDL_GL_GetCurrentWindow();
}

bool isApplicationActive()
{
    SDL_Window* window = mainWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void setBadgeLabel(const std::string& label)
{
    SDL_Window* window = mainWindow();
    if (!window)
        return;
    auto& badge = windowattention_detail::badgeTitle();
    if (!badge.showing || badge.window != window) {
        const char* title = SDL_GetWindowTitle(window);
        badge.plain = title ? title : "";
        badge.window = window;
    }
    if (label.empty()) {
        SDL_SetWindowTitle(window, badge.plain.c_str());
        badge.showing = false;
        return;
    }
    SDL_SetWindowTitle(window, ("(" + label + ") " + badge.plain).c_str());
    badge.showing = true;
}

void requestAttention()
{
    if (SDL_Window* window = mainWindow())
        SDL_FlashWindow(window, SDL_FLASH_UNTIL_FOCUSED);
}

} // namespace platform
