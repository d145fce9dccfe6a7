#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

// The process-wide record of the application shell: the window and its
// renderer, the command line, the events waiting for the next frame, the
// cursors, the last mouse position and the sizes. Main thread only. SDL is
// released by the program's end (releaseShell, RunApplication.h).
struct ShellState {
    struct Pair {
        int32_t x;
        int32_t y;
    };

    static inline Pair minWindowSize{100, 100};
    static inline bool running = false;
    static inline SDL_Window* window = nullptr;
    static inline SDL_Renderer* renderer = nullptr;
    static inline std::vector<std::string> arguments;
    // Kinds 0 arrow, 1 hand, 2 hand again.
    static inline SDL_Cursor* cursors[3] = {nullptr, nullptr, nullptr};
    static inline int32_t currentCursor = 0;
    // The kind asked for during the frame; -1: nobody asked. Hover code
    // anywhere chooses the cursor only by writing this.
    static inline int32_t wantedCursor = 0;
    // In render pixels; (-1, -1) before the first mouse event.
    static inline Pair lastMousePosition{-1, -1};
    static inline std::string loginToken;
    static inline std::string languageArgument;
    static inline Pair renderSize{0, 0};
    static inline Pair windowSize{0, 0};
    static inline float inputScale[2] = {1.0f, 1.0f};

    // Events pumped but not yet translated, oldest first.
    static void pushPendingEvent(const SDL_Event& event);
    static bool popPendingEvent(SDL_Event& event);
    static size_t pendingEventCount();

    // The shell's part of the end: cursors, audio, renderer, window and SDL
    // go (when a window exists), then the texts, events and arguments. Run
    // by the program before it returns or exits, never by a static
    // destructor: at static teardown the event queue may already be gone,
    // and a lost display would make SDL spin in Xlib.
    static void release();
};
