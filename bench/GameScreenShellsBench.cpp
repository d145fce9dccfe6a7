// The game screen's windows on a real GL context (run under Xvfb: xvfb-run -a
// bench_GameScreenShellsBench): the full build of the game screen with every
// shell (loading screen to location screen; the first build of the process is
// reported as cold_ms), its teardown, and opening each window (open, layout,
// first draw), with the slowest five reported as counters.
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "gui/windows/GUIWindow2.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WidgetsHolder.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using ShellsClock = std::chrono::steady_clock;

double shellsMs(ShellsClock::time_point from)
{
    return std::chrono::duration<double, std::milli>(ShellsClock::now() - from).count();
}

std::string shellsBundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

bool shellsContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1280, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        static std::string cache = "/tmp/tarvenor-bench-shells";
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        cocos2d::setResourceRoot(shellsBundleRoot());
        cocos2d::CCDirector::sharedDirector()->setWindowSize(cocos2d::CCSize(1280.0f, 800.0f));
        setLanguageArgument("ru");
        guiScale = 0.512f;
        guiScaleComputed = true;
        return true;
    }();
    return ok;
}

std::shared_ptr<MainGUI> shellsScreen()
{
    auto gui = MainGUI::create();
    gui->setSize(1280, 800);
    World::instance().setMainGui(gui);
    gui->setState(MainGUI::StateLoading);
    return gui;
}

double coldBuildMs = -1.0;

void BM_GameScreenBuild(benchmark::State& state)
{
    if (!shellsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = shellsScreen();
    if (coldBuildMs < 0.0) {
        const auto start = ShellsClock::now();
        gui->setState(MainGUI::StateLocation);
        coldBuildMs = shellsMs(start);
        gui->setState(MainGUI::StateLoading);
    }
    for (auto _ : state) {
        gui->setState(MainGUI::StateLocation);
        state.PauseTiming();
        gui->setState(MainGUI::StateLoading);
        Model::instance()->dispatchQueuedEvents();
        state.ResumeTiming();
    }
    state.counters["cold_ms"] = coldBuildMs;
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_GameScreenBuild)->Unit(benchmark::kMillisecond);

void BM_GameScreenTeardown(benchmark::State& state)
{
    if (!shellsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = shellsScreen();
    for (auto _ : state) {
        state.PauseTiming();
        gui->setState(MainGUI::StateLocation);
        state.ResumeTiming();
        gui->setState(MainGUI::StateLoading);
    }
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_GameScreenTeardown)->Unit(benchmark::kMillisecond);

// Every closed widget of the build order opened, laid out, drawn once and closed
// per iteration; the counters name the five slowest openings (creator number
// and the median milliseconds over the iterations) and the slowest first
// opening, which loads the window's pictures and glyphs.
void BM_OpenEveryWindow(benchmark::State& state)
{
    if (!shellsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = shellsScreen();
    auto root = cocos2d::CCNode::create();
    root->addChild(gui, 0.0f);
    gui->setState(MainGUI::StateLocation);
    Model::instance()->dispatchQueuedEvents();
    const auto widgets = gui->gameScreenWidgets();
    std::vector<std::vector<double>> times(widgets.size());
    for (auto _ : state) {
        for (size_t i = 0; i < widgets.size(); ++i) {
            // Every widget the build leaves closed: the windows, dialogs,
            // overlays and panels of the window rule.
            auto* window = dynamic_cast<GUIFrame*>(widgets[i].get());
            if (!window || window->isOpen())
                continue;
            const auto start = ShellsClock::now();
            window->open();
            window->updateLayout();
            window->visit();
            glFinish();
            times[i].push_back(shellsMs(start));
            state.PauseTiming();
            window->close();
            Model::instance()->dispatchQueuedEvents();
            state.ResumeTiming();
        }
    }
    std::vector<std::pair<double, size_t>> ranked;
    double firstOpening = 0.0;
    size_t firstOpeningCreator = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i].empty())
            continue;
        if (times[i].front() > firstOpening) {
            firstOpening = times[i].front();
            firstOpeningCreator = i + 5;
        }
        std::vector<double> sorted = times[i];
        std::sort(sorted.begin(), sorted.end());
        ranked.emplace_back(sorted[sorted.size() / 2], i + 5);
    }
    std::sort(ranked.rbegin(), ranked.rend());
    for (size_t k = 0; k < 5 && k < ranked.size(); ++k) {
        state.counters["slow" + std::to_string(k + 1) + "_creator"] = double(ranked[k].second);
        state.counters["slow" + std::to_string(k + 1) + "_ms"] = ranked[k].first;
    }
    state.counters["first_open_creator"] = double(firstOpeningCreator);
    state.counters["first_open_ms"] = firstOpening;
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_OpenEveryWindow)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
