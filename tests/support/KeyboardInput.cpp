#include "support/KeyboardInput.h"

#include "app/InputTranslation.h"

#include <SDL.h>

#include <cstdio>

namespace testsupport {

void pressKey(int32_t scancode, int32_t keycode)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.sym = keycode;
    handleSdlEvent(e);
    e.type = SDL_KEYUP;
    handleSdlEvent(e);
}

void typeText(const std::string& text)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
    handleSdlEvent(e);
}

} // namespace testsupport
