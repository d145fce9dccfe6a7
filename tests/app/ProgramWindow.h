#pragma once

// What the tests that start the built program share about X: finding the
// program's window among other clients', and an X server of a test's own.
#include <string>
#include <sys/types.h>

// Xlib's types stay out of this header: its macros clash with gtest's names.
struct _XDisplay;

namespace program_window {

// Other clients open and close windows on a shared X server while a test
// walks the window tree: a window that goes between the listing and the
// question raises BadWindow, which Xlib's default handler turns into an exit
// of the whole test process. The handler this installs ignores such errors:
// that window is simply not the test's.
void ignoreForeignWindowErrors();

// The viewable window at or below `window` whose _NET_WM_PID is `pid`; 0
// when there is none yet.
unsigned long findWindowOfProcess(::_XDisplay* display, unsigned long window, pid_t pid);

// An Xvfb of the test's own on a free display number, which the test can
// take away; killed and reaped when the object goes, and with the test
// process.
class XvfbChild {
public:
    explicit XvfbChild(const std::string& screen);
    ~XvfbChild();
    XvfbChild(const XvfbChild&) = delete;
    XvfbChild& operator=(const XvfbChild&) = delete;

    // ":N", or empty when Xvfb cannot start.
    const std::string& name() const { return name_; }
    void stop();

private:
    pid_t pid_ = -1;
    std::string name_;
};

} // namespace program_window
