// The login pages that resize by rebuilding (guest, guest registration,
// account management) and the character list with 200 characters on 10
// shards, each fitted to a page area that changes height as a window drag
// does, one resize per iteration; on a real GL context (run under Xvfb:
// xvfb-run -a bench_LoginPagesBench).
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "screens/login/FakeFrameBase.h"
#include "screens/login/GuestPage.h"
#include "screens/login/GuestRegistrationPage.h"
#include "screens/login/LoginTestShards.h"
#include "screens/login/ManagePage.h"
#include "screens/login/UsersPage.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

bool loginPagesContext()
{
    static bool ok = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 1280, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!w || !SDL_GL_CreateContext(w))
            return false;
        static std::string cache = "/tmp/tarvenor-bench-loginpages";
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        const char* root = std::getenv("TARVENOR_BUNDLE");
        cocos2d::setResourceRoot(root ? root : TARVENOR_BENCH_BUNDLE);
        cocos2d::CCDirector::sharedDirector()->setWindowSize(cocos2d::CCSize(1280.0f, 800.0f));
        setLanguageArgument("ru");
        guiScale = 0.512f;
        guiScaleComputed = true;
        loginpagetest::installShards({{"s0", "Aa", 1},  {"s1", "Bb", 3},  {"s2", "Cc", 5},  {"s3", "Dd", 7},
                                      {"s4", "Ee", 9},  {"s5", "Ff", 11}, {"s6", "Gg", 13}, {"s7", "Hh", 15},
                                      {"s8", "Ii", 17}, {"s9", "Jj", 31}});
        return true;
    }();
    return ok;
}

loginpagetest::FakeFrameBase& benchController(int characters)
{
    static loginpagetest::FakeFrameBase fake;
    fake.account.userAmfLongMap.clear();
    for (int uid = 1; uid <= characters; ++uid)
        fake.account.userAmfLongMap[uid] = loginpagetest::testUser(
            uid, "Hero" + std::to_string(uid), "s" + std::to_string(uid % 10), 1 + uid % 2, uid % 90);
    fake.account.email = "bench@test.local";
    return fake;
}

template <class Page>
void resizeLoop(benchmark::State& state, int characters, void (*prepare)(Page&))
{
    if (!loginPagesContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto& fake = benchController(characters);
    fake.pageArea = cocos2d::CCSize(1100.0f, 900.0f);
    auto page = std::make_shared<Page>(&fake, "bench");
    page->init_construct();
    if (prepare)
        prepare(*page);
    float height = 900.0f;
    for (auto _ : state) {
        height = height > 860.0f ? height - 1.0f : 900.0f;
        fake.pageArea = cocos2d::CCSize(1100.0f, height);
        page->fitToPageArea();
        benchmark::DoNotOptimize(page->getHeight());
    }
    Model::instance()->dispatchQueuedEvents();
}

void BM_GuestPageResize(benchmark::State& state)
{
    resizeLoop<Modules::Login::Page::Guest::Frame>(state, 1, nullptr);
}

void BM_GuestRegistrationPageResize(benchmark::State& state)
{
    resizeLoop<Modules::Login::Page::GuestRegistration::Frame>(state, 1, nullptr);
}

void BM_ManagePageResize(benchmark::State& state)
{
    resizeLoop<Modules::Login::Page::Manage::Frame>(state, 0, nullptr);
}

void BM_CharacterListResize200On10Shards(benchmark::State& state)
{
    resizeLoop<Modules::Login::Page::Users::Frame>(state, 200, [](Modules::Login::Page::Users::Frame& page) {
        page.updateWidgets();
    });
}

// The list's rebuild when the page is shown, for comparison.
void BM_CharacterListFill200On10Shards(benchmark::State& state)
{
    if (!loginPagesContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto& fake = benchController(200);
    fake.pageArea = cocos2d::CCSize(1100.0f, 900.0f);
    auto page = std::make_shared<Modules::Login::Page::Users::Frame>(&fake, "bench");
    page->init_construct();
    for (auto _ : state)
        page->updateWidgets();
}

} // namespace

BENCHMARK(BM_GuestPageResize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuestRegistrationPageResize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManagePageResize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharacterListResize200On10Shards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharacterListFill200On10Shards)->Unit(benchmark::kMillisecond);
