#include "app/ShellState.h"

#include "engine/GLState.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <deque>

namespace shellstate_detail {

std::deque<SDL_Event>& pending()
{
    static std::deque<SDL_Event> events;
    return events;
}

} // namespace shellstate_detail

void ShellState::pushPendingEvent(const SDL_Event& event)
{
    shellstate_detail::pending().push_back(event);
}

bool ShellState::popPendingEvent(SDL_Event& event)
{
    auto& q = shellstate_detail::pending();
    if (q.empty())
        return false;
    event = q.front();
    q.pop_front();
    return true;
}

size_t ShellState::pendingEventCount()
{
    return shellstate_detail::pending().size();
}

void ShellState::release()
{
    if (window) {
        for (auto*& c : cursors) {
            // Kinds 1 and 2 may share one cursor object.
            for (auto*& other : cursors) {
                if (&other != &c && other == c)
                    other = nullptr;
            }
            if (c)
                SDL_FreeCursor(c);
            c = nullptr;
        }
        Mix_CloseAudio();
        Mix_Quit();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        cocos2d::setGLContextDestroyed();
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
    }
    loginToken.clear();
    languageArgument.clear();
    shellstate_detail::pending().clear();
    arguments.clear();
}
