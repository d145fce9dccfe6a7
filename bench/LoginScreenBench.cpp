// The login screen on a real GL context with the generated GUI bundle (run
// under Xvfb: xvfb-run -a bench_LoginScreenBench): the Loading page's
// progress update with byte sizes, and the build of the whole login screen
// with every page (warm caches; the first, cold build is reported as a
// counter).
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "gui/lists/GUIListPanel.h"
#include "network/CrossShard.h"
#include "platform/WritableFolder.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/PendingCalls.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

bool loginBenchContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1000, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        platform::setWritableFolderOverride("/tmp/tarvenor-bench-login/");
        platform::makePrivateDirectories("/tmp/tarvenor-bench-login/settings");
        const char* root = std::getenv("TARVENOR_BUNDLE");
        cocos2d::setResourceRoot(root ? root : TARVENOR_BENCH_BUNDLE);
        cocos2d::CCDirector::sharedDirector()->setWindowSize(cocos2d::CCSize(1000.0f, 800.0f));
        setLanguageArgument("ru");
        guiScale = 0.5f;
        guiScaleComputed = true;
        testsupport::loadGuiBundleAtlas();
        auto gui = MainGUI::create();
        gui->setSize(1000, 800);
        World::instance().setMainGui(gui);
        return true;
    }();
    return ok;
}

std::shared_ptr<Modules::Login::Frame> buildLoginScreen()
{
    auto frame = Modules::Login::Frame::create(false);
    frame->setupWidgets();
    return frame;
}

void BM_LoadingPageProgressBytes(benchmark::State& state)
{
    if (!loginBenchContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto frame = buildLoginScreen();
    auto page = frame->loadingPage;
    page->addItemFrame("Образуется твердь", 10000, uint64_t(3221225472ull), false, boost::none, boost::none);
    const size_t rows = page->itemsList->getContent()->getChildren().size();
    uint64_t i = 0;
    for (auto _ : state) {
        page->updateItemProgress(i % 10000, (i % 10000) * 322122ull);
        ++i;
    }
    if (page->itemsList->getContent()->getChildren().size() != rows)
        state.SkipWithError("the page grew");
    Modules::Login::discardPendingCalls();
}
BENCHMARK(BM_LoadingPageProgressBytes)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_LoginScreenBuild(benchmark::State& state)
{
    if (!loginBenchContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    static double coldMs = -1.0;
    if (coldMs < 0.0) {
        const auto start = std::chrono::steady_clock::now();
        auto first = buildLoginScreen();
        coldMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    for (auto _ : state) {
        auto frame = buildLoginScreen();
        benchmark::DoNotOptimize(frame.get());
        state.PauseTiming();
        frame.reset();
        Model::instance()->dispatchQueuedEvents();
        state.ResumeTiming();
    }
    state.counters["cold_ms"] = coldMs;
    Modules::Login::discardPendingCalls();
}
BENCHMARK(BM_LoginScreenBuild)->Unit(benchmark::kMillisecond);

} // namespace
