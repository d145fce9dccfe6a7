// The built program, started as a user starts it: under the test's X server
// (Xvfb), with a fresh writable folder, closed with a close request.
#include "ProgramWindow.h"
#include "core/Amf.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// How long a run may take to show its window or to end on a machine loaded
// by parallel builds and GUI tests. Generous: a run that never comes is
// killed and reported, it does not hang the test.
constexpr int kPatienceMs = 120000;

// Polls a child until it ends; its exit code (128 + signal when killed), or
// -1 when it is still running after the time given.
int waitForExit(pid_t pid, int timeoutMs)
{
    for (int waited = 0;; waited += 20) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (r < 0 || waited >= timeoutMs)
            return -1;
        usleep(20000);
    }
}

// Links every entry of the folder `from` into the folder `to`, but the one
// named `inner`, which becomes a folder of its own filled the same way with
// the rest of the path; at the end of the path, the entries that `keepOut`
// names are left out.
void linkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::vector<std::string>& path, size_t depth, bool (*keepOut)(const std::string&))
{
    namespace fs = std::filesystem;
    fs::create_directories(to);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(from, error)) {
        const std::string name = entry.path().filename().string();
        if (depth < path.size() && name == path[depth])
            continue;
        if (depth == path.size() && keepOut(name))
            continue;
        fs::create_symlink(entry.path(), to / name);
    }
    if (depth < path.size())
        linkAllBut(from / path[depth], to / path[depth], path, depth + 1, keepOut);
}

bool isLoginPicture(const std::string& name) { return name.rfind("screen", 0) == 0; }

// The run's own bundle in `at`: the build's bundle through links, with the
// numbered login pictures of the test fixtures in static/data/login. The
// program takes its resources from its own folder; the pictures never enter
// the build's bundle. Returns the program's path in it.
std::string makeBundle(const std::string& at)
{
    namespace fs = std::filesystem;
    const fs::path build = testsupport::binaryDir();
    linkAllBut(build, at, {"static", "data", "login"}, 0, isLoginPicture);
    const fs::path pictures = build / "fixtures" / "images" / "login";
    for (int n = 0; n < 3; ++n) {
        const std::string name = "screen" + std::to_string(n) + ".jpg";
        fs::copy_file(pictures / name, fs::path(at) / "static" / "data" / "login" / name);
    }
    return at + "/Tarvenor";
}

// One run of the program and what the X server shows of it. The run is
// killed and reaped when the object goes, on every path of the test (a
// failed assertion included), and dies with the test process.
class ProgramRun {
public:
    explicit ProgramRun(const std::vector<std::string>& options, bool withDisplay = true,
                        const char* displayName = nullptr)
    {
        display_ = XOpenDisplay(displayName);
        program_window::ignoreForeignWindowErrors();
        const std::string program = makeBundle(home_.path() + "/bundle");
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(127);
            if (displayName)
                setenv("DISPLAY", displayName, 1);
            setenv("HOME", home_.path().c_str(), 1);
            setenv("XDG_CACHE_HOME", (home_.path() + "/cache").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // A video system that does not exist: no window can be made.
            if (!withDisplay)
                setenv("SDL_VIDEODRIVER", "no_such_video_driver", 1);
            // Neither output stays on the test runner's pipes.
            if (FILE* err = std::freopen(stderrPath().c_str(), "w", stderr))
                (void)err;
            if (FILE* out = std::freopen((home_.path() + "/stdout.txt").c_str(), "w", stdout))
                (void)out;
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& o : options)
                argv.push_back(const_cast<char*>(o.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    ~ProgramRun()
    {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (display_)
            XCloseDisplay(display_);
    }

    bool hasDisplay() const { return display_ != nullptr; }
    int screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }
    int screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

    // Waits, frame by frame, for the program's window to show the colour at
    // its background point (or for the program to end); false when it never
    // does.
    bool waitForBackground(const Rgb& wanted, int tolerance)
    {
        for (int poll = 0; poll < kPatienceMs / 50; ++poll) {
            if (!running())
                return false;
            if (window_ == 0)
                window_ = findWindow(DefaultRootWindow(display_));
            if (window_ != 0) {
                const Rgb c = background();
                // The picture shows plain, or under the shade of a modal
                // alert (without a server the login screen opens one): the
                // same colour scaled down.
                const int sum = wanted.r + wanted.g + wanted.b;
                const float k = sum > 0 ? float(c.r + c.g + c.b) / float(sum) : 1.0f;
                const float scale = k > 1.0f ? 1.0f : k;
                if (scale >= 0.15f && std::abs(c.r - int(float(wanted.r) * scale)) <= tolerance &&
                    std::abs(c.g - int(float(wanted.g) * scale)) <= tolerance &&
                    std::abs(c.b - int(float(wanted.b) * scale)) <= tolerance)
                    return true;
                last_ = c;
            }
            usleep(50000);
        }
        return false;
    }

    std::string title() const
    {
        char* name = nullptr;
        std::string t;
        if (XFetchName(display_, window_, &name) && name)
            t = name;
        XFree(name);
        return t;
    }
    void size(int& w, int& h) const
    {
        XWindowAttributes a{};
        XGetWindowAttributes(display_, window_, &a);
        w = a.width;
        h = a.height;
    }
    Rgb lastBackground() const { return last_; }

    // The close request a window manager or the session sends; the exit
    // code, or -1 when the program ignores it.
    int close()
    {
        kill(pid_, SIGTERM);
        return wait();
    }

    // Waits for the end; the exit code, or -1 when the program does not end.
    int wait()
    {
        const int code = waitForExit(pid_, kPatienceMs);
        exited_ = code >= 0;
        return code;
    }

    // Closes the test's own connection to the X server (before the server
    // goes away: Xlib would end the test process on the broken connection).
    void dropDisplay()
    {
        if (display_)
            XCloseDisplay(display_);
        display_ = nullptr;
    }

    std::string stderrPath() const { return home_.path() + "/stderr.txt"; }
    std::string settingsPath() const { return home_.path() + "/cache/tarvenor/settings/settings.amf"; }

private:
    bool running()
    {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            return false;
        }
        return true;
    }

    // The window of our child among those of other tests sharing the server.
    Window findWindow(Window w) { return program_window::findWindowOfProcess(display_, w, pid_); }

    // A point of the launch splash, and later of the login picture behind
    // the login screen, that the login panel (right of the centre) never
    // covers.
    Rgb background()
    {
        int w = 0, h = 0;
        size(w, h);
        XImage* img = XGetImage(display_, window_, w / 8, h / 2, 1, 1, AllPlanes, ZPixmap);
        if (!img)
            return {-1, -1, -1};
        const unsigned long p = XGetPixel(img, 0, 0);
        Rgb c{int((p & img->red_mask) >> 16), int((p & img->green_mask) >> 8), int(p & img->blue_mask)};
        XDestroyImage(img);
        return c;
    }

    testsupport::TempDir home_;
    Display* display_ = nullptr;
    pid_t pid_ = -1;
    bool exited_ = false;
    Window window_ = 0;
    Rgb last_{-1, -1, -1};
};

// The stand-in splash pictures are solid colours, one per number.
const Rgb kSplash[3] = {{40, 70, 110}, {90, 60, 30}, {30, 90, 60}};

TEST(Program, WindowTitleAndSizeRules)
{
    struct Case {
        std::vector<std::string> options;
        int width, height; // 0: from the screen as the rules say
    };
    const Case cases[] = {
        {{"--splash=1"}, 0, 0},
        {{"--splash=1", "-width", "640", "-height", "480"}, 640, 480},
        {{"--splash=1,--w=700,--h=500"}, 700, 500},
        {{"--splash=1", "-width", "99999", "-height", "50"}, -1, 100},
    };
    for (const auto& c : cases) {
        ProgramRun run(c.options);
        ASSERT_TRUE(run.hasDisplay()) << "needs an X server (the tests run under xvfb-run)";
        const int sw = run.screenWidth(), sh = run.screenHeight();
        const int expectW = c.width == 0 ? int(float(sw) * 0.7f) : c.width < 0 ? sw : c.width;
        const int expectH = c.height == 0 ? int(float(sh) * 0.8f) : c.height;
        ASSERT_TRUE(run.waitForBackground(kSplash[0], 12))
            << c.options[0] << " background " << run.lastBackground().r << "," << run.lastBackground().g << ","
            << run.lastBackground().b;
        EXPECT_EQ(run.title(), "Tarvenor (3.8.9 64b)");
        int w = 0, h = 0;
        run.size(w, h);
        EXPECT_EQ(w, expectW) << c.options.back();
        EXPECT_EQ(h, expectH) << c.options.back();
        EXPECT_EQ(run.close(), 0);
    }
}

TEST(Program, SplashNumberSettingsAndOrderlyExit)
{
    for (int n : {2, 3}) {
        ProgramRun run({"--splash=" + std::to_string(n)});
        ASSERT_TRUE(run.hasDisplay());
        EXPECT_TRUE(run.waitForBackground(kSplash[n - 1], 12))
            << n << ": background " << run.lastBackground().r << "," << run.lastBackground().g << "," << run.lastBackground().b;

        // The first start writes the settings file with the clamped scale.
        const std::string bytes = testsupport::readFile(run.settingsPath());
        core::Amf doc;
        ASSERT_EQ(doc.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())),
                  int32_t(bytes.size()));
        const core::Amf* version = doc.find("version");
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->type(), uint32_t(core::Amf::Integer));
        EXPECT_EQ(version->toInt(), 0);
        const core::Amf* data = doc.find("data");
        ASSERT_NE(data, nullptr);
        const core::Amf* scale = data->find("screenScale");
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->toInt(), 75);

        EXPECT_EQ(run.close(), 0);
    }
}

TEST(Program, NoWindowIsAClearErrorAndExitCodeOne)
{
    ProgramRun run({}, false);
    EXPECT_EQ(run.wait(), 1);
    const std::string err = testsupport::readFile(run.stderrPath());
    EXPECT_NE(err.find("Tarvenor: "), std::string::npos) << err;
}

TEST(Program, EndsWhenTheDisplayIsLost)
{
    program_window::XvfbChild server("800x600x24");
    ASSERT_FALSE(server.name().empty()) << "Xvfb cannot start";
    ProgramRun run({"--splash=1"}, true, server.name().c_str());
    ASSERT_TRUE(run.hasDisplay());
    ASSERT_TRUE(run.waitForBackground(kSplash[0], 12));
    run.dropDisplay();
    server.stop();
    // The program ends by itself (code 1 with a line on stderr) instead of
    // spinning in Xlib at exit.
    EXPECT_EQ(run.wait(), 1);
    const std::string err = testsupport::readFile(run.stderrPath());
    EXPECT_NE(err.find("Tarvenor: the connection to the display is lost"), std::string::npos) << err;
}

} // namespace
