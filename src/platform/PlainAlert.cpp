#include "platform/PlainAlert.h"

#include "platform/WindowAttention.h"

#include <SDL.h>

namespace platform {

namespace plainalert_detail {

PlainAlertShower& shower()
{
    static PlainAlertShower value;
    return value;
}

} // namespace plainalert_detail

void setPlainAlertShower(PlainAlertShower shower) { plainalert_detail::shower() = std::move(shower); }

void showPlainAlert(const std::string& title, const std::string& text)
{
    // A copy: the shower may replace itself while it runs.
    const PlainAlertShower shower = plainalert_detail::shower();
    if (shower) {
        shower(title, text);
        return;
    }
    if (SDL_Window* window = mainWindow())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window);
}

} // namespace platform
