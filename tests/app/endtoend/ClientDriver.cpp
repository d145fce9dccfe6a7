#include "ClientDriver.h"

#include "app/ProgramWindow.h"

#include "support/PngWriter.h"
#include "support/TestSupport.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_end_to_end {

bool sameColour(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {16, 8, 0}) {
        const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance)
            return false;
    }
    return true;
}

bool sameInside(const Shot& program, const Shot& reference, const WindowRect& r)
{
    if (program.empty() || reference.empty() || r.w <= 0 || r.h <= 0)
        return false;
    int samples = 0, alike = 0;
    for (int gy = 1; gy <= 5; ++gy)
        for (int gx = 1; gx <= 7; ++gx) {
            const int x = r.x + r.w * gx / 8, y = r.y + r.h * gy / 6;
            ++samples;
            if (sameColour(program.at(x, y), reference.at(x, y), 24))
                ++alike;
        }
    return alike * 10 >= samples * 9;
}

bool differsInside(const Shot& program, const Shot& reference, const WindowRect& r)
{
    if (program.empty() || reference.empty())
        return false;
    int differing = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (!sameColour(program.at(x, y), reference.at(x, y), 60))
                ++differing;
    return differing >= 3;
}

void saveShot(const Shot& shot, const std::string& name)
{
    const char* dir = std::getenv("TARVENOR_SCREENSHOT_DIR");
    if (!dir || !*dir || shot.empty())
        return;
    const std::string png = testsupport::encodeRgbaPng(
        shot.width, shot.height, [&](int x, int y) { return (shot.at(x, y) << 8) | 0xFFu; });
    testsupport::writeFile(std::string(dir) + "/" + name + ".png", png);
}

const std::string& ownDisplay()
{
    static program_window::XvfbChild server("1400x900x24");
    return server.name();
}

ClientRun::ClientRun(const std::vector<std::string>& options, const std::vector<std::string>& environment,
                     const std::string& home)
    : home_(home)
{
    display_ = XOpenDisplay(ownDisplay().c_str());
    program_window::ignoreForeignWindowErrors();
    // The display outlives each client: the pointer would stay where the
    // last test left it (on a button of the same dialog, drawn hovered).
    // Every client starts with it parked in the display's far corner.
    if (display_) {
        const Screen* screen = DefaultScreenOfDisplay(display_);
        XTestFakeMotionEvent(display_, -1, WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1, CurrentTime);
        XSync(display_, False);
    }
    const std::string program = testsupport::binaryDir() + "/Tarvenor";
    const std::string source = testsupport::sourceDir();
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        // As scripts/run starts it: from the repository, on this display.
        if (chdir(source.c_str()) != 0)
            _exit(127);
        setenv("DISPLAY", ownDisplay().c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        for (const auto& e : environment) {
            const auto eq = e.find('=');
            if (eq != std::string::npos)
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        if (FILE* err = std::freopen((home + "/stderr.txt").c_str(), "w", stderr))
            (void)err;
        if (FILE* out = std::freopen((home + "/stdout.txt").c_str(), "w", stdout))
            (void)out;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& o : options)
            argv.push_back(const_cast<char*>(o.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
}

ClientRun::~ClientRun()
{
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (display_)
        XCloseDisplay(display_);
}

void ClientRun::pause(int ms)
{
    usleep(useconds_t(ms) * 1000u);
}

bool ClientRun::running()
{
    if (exited_ || pid_ <= 0)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

int ClientRun::waitForExit(int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += kPollMs) {
        if (!running())
            return exited_ ? exitCode_ : -1;
        pause(kPollMs);
    }
    return -1;
}

std::string ClientRun::stderrText() const
{
    return testsupport::readFile(home_ + "/stderr.txt");
}

bool ClientRun::grab()
{
    if (!display_)
        return false;
    if (window_ == 0)
        window_ = program_window::findWindowOfProcess(display_, DefaultRootWindow(display_), pid_);
    if (window_ == 0)
        return false;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window_, &a) || a.width <= 0 || a.height <= 0)
        return false;
    XImage* img = XGetImage(display_, window_, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!img)
        return false;
    Shot shot;
    shot.width = a.width;
    shot.height = a.height;
    shot.rgb.resize(size_t(a.width) * size_t(a.height));
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            unsigned long p;
            if (img->bits_per_pixel == 32)
                p = reinterpret_cast<const uint32_t*>(img->data + size_t(y) * size_t(img->bytes_per_line))[x];
            else
                p = XGetPixel(img, x, y);
            shot.rgb[size_t(y) * size_t(a.width) + size_t(x)] = uint32_t(p & 0xFFFFFFu);
        }
    XDestroyImage(img);
    last_ = std::move(shot);
    return true;
}

void ClientRun::moveTo(int x, int y)
{
    if (!display_ || window_ == 0)
        return;
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XSync(display_, False);
    pause(60);
}

void ClientRun::click(int x, int y)
{
    if (!display_ || window_ == 0)
        return;
    // The program sees the pointer arrive before the button goes down, as
    // with a hand on the mouse.
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
    pause(60);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
    pause(60);
}

void ClientRun::key(unsigned int keycode, bool down)
{
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
    XSync(display_, False);
    pause(20);
}

void ClientRun::pressKey(unsigned long keysym)
{
    if (!display_)
        return;
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0)
        return;
    key(code, true);
    key(code, false);
}

void ClientRun::type(const std::string& text)
{
    if (!display_)
        return;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    for (char ch : text) {
        // Printable ASCII keysyms are the characters themselves.
        const KeySym sym = KeySym(static_cast<unsigned char>(ch));
        const KeyCode code = XKeysymToKeycode(display_, sym);
        if (code == 0)
            continue;
        const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != sym;
        if (shifted)
            key(shift, true);
        key(code, true);
        key(code, false);
        if (shifted)
            key(shift, false);
    }
}

} // namespace app_end_to_end
