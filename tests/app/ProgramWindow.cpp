#include "ProgramWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace program_window {

namespace program_window_detail {

int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace program_window_detail

void ignoreForeignWindowErrors()
{
    XSetErrorHandler(program_window_detail::ignoreError);
}

unsigned long findWindowOfProcess(::_XDisplay* display, unsigned long window, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom != None) {
        Atom type;
        int format;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data && items == 1) {
            const long owner = *reinterpret_cast<long*>(data);
            XFree(data);
            XWindowAttributes a{};
            if (owner == pid && XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable)
                return window;
        } else if (data) {
            XFree(data);
        }
    }
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    unsigned long found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = findWindowOfProcess(display, children[i], pid);
        XFree(children);
    }
    return found;
}

XvfbChild::XvfbChild(const std::string& screen)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (!number.empty())
        name_ = ":" + number;
}

XvfbChild::~XvfbChild()
{
    stop();
}

void XvfbChild::stop()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

} // namespace program_window
