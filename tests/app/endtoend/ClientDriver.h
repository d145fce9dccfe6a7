#pragma once

// The built client program and the local game server run as a user runs them
// (scripts/run), on an X server of the test's own, driven through XTest with
// synthetic pointer and key events and watched through screenshots.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

// Xlib's connection type (its header stays out of this one: its macros clash).
struct _XDisplay;

namespace app_end_to_end {

// A place in the program's window, in window pixels (y down).
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    int centreX() const { return x + w / 2; }
    int centreY() const { return y + h / 2; }
};

// A picture of the window, 0xRRGGBB per pixel, rows from the top.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    bool empty() const { return rgb.empty(); }
    uint32_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0xFFFFFFFFu;
        return rgb[size_t(y) * size_t(width) + size_t(x)];
    }
};

// Whether two colours are alike, channel by channel.
bool sameColour(uint32_t a, uint32_t b, int tolerance);
// Whether the program's picture shows what the reference picture shows inside
// the rectangle: a grid of samples, most of which must agree.
bool sameInside(const Shot& program, const Shot& reference, const WindowRect& r);
// Whether a few pixels inside the rectangle differ clearly (a text cursor).
bool differsInside(const Shot& program, const Shot& reference, const WindowRect& r);
// Writes the picture as PNG into TARVENOR_SCREENSHOT_DIR, when that is set.
void saveShot(const Shot& shot, const std::string& name);

// An Xvfb of this test process, started on first use on a free display
// number and kept until the process ends (the in-process GL context lives on
// it too). Empty when Xvfb cannot start.
const std::string& ownDisplay();

// How long a screen may take to come on a machine loaded by parallel builds
// and tests; a screen that never comes fails the test, it does not hang it.
constexpr int kPatienceMs = 180000;

// One run of the client program on the test's display, killed and reaped
// when the object goes.
class ClientRun {
public:
    ClientRun(const std::vector<std::string>& options, const std::vector<std::string>& environment,
              const std::string& home);
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    bool started() const { return pid_ > 0 && display_ != nullptr; }
    // Polls until the program's window shows and `done` holds for a fresh
    // picture of it; false when the program ends or the time runs out. The
    // last picture stays in lastShot().
    template <typename Done>
    bool waitFor(Done done, int timeoutMs = kPatienceMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            if (!running())
                return false;
            if (grab() && done(last_))
                return true;
            pause(kPollMs);
        }
        return false;
    }
    const Shot& lastShot() const { return last_; }

    void click(int x, int y);
    // Moves the pointer without a button (away from a button that would
    // otherwise show its hovered look).
    void moveTo(int x, int y);
    void pressKey(unsigned long keysym);
    void type(const std::string& text);

    // Waits for the end; the exit code (128 + signal when killed), or -1
    // when the program does not end in time.
    int waitForExit(int timeoutMs = kPatienceMs);
    bool running();
    std::string stderrText() const;

private:
    static constexpr int kPollMs = 40;
    static void pause(int ms);
    bool grab();
    void key(unsigned int keycode, bool down);

    ::_XDisplay* display_ = nullptr;
    pid_t pid_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
    unsigned long window_ = 0;
    std::string home_;
    Shot last_;
};

} // namespace app_end_to_end
