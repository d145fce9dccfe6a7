// The game screen's HUD on a real GL context (run under Xvfb: xvfb-run -a
// bench_HudBench):
//   IdleLocationFrame  600 frames of the location screen with the full HUD,
//                      idle (update walk, queued events, draw); counters give
//                      the mean main-thread CPU per frame and the slowest frame
//                      by wall clock (the GL finish included) and by CPU
//   RebuildBelts       the bottom bar's belt rebuild with auto-fill over a
//                      1,000-item bag
//   SpellBookMark      the spell book's upgrade rule over 2,000 spells with
//                      300 learned
//   EnterGameScreen    the change from the loading screen to the location
//                      screen with warm caches (a screen change, not a frame)
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/SpellBookMark.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/BenchGuiWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <string>

namespace {

std::string hudBundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

bool hudContext()
{
    return testsupport::openBenchGuiWindow(hudBundleRoot(), "/tmp/tarvenor-bench-hud");
}

std::shared_ptr<MainGUI> hudScreen(cocos2d::CCNode& root)
{
    auto gui = MainGUI::create();
    gui->setSize(1280, 800);
    root.addChild(gui, 0.0f);
    World::instance().setMainGui(gui);
    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    Model::instance()->dispatchQueuedEvents();
    return gui;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void BM_IdleLocationFrame(benchmark::State& state)
{
    if (!hudContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto root = cocos2d::CCNode::create();
    auto gui = hudScreen(*root);
    // The first frames make the labels' textures; idle starts after them.
    for (int i = 0; i < 10; ++i) {
        root->updateTree(1.0f / 60.0f);
        Model::instance()->dispatchQueuedEvents();
        root->visit();
    }
    glFinish();
    double cpu = 0.0;
    double slowest = 0.0;
    double slowestCpu = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) {
            const auto wall = std::chrono::steady_clock::now();
            const double start = threadCpuMs();
            root->updateTree(1.0f / 60.0f);
            Model::instance()->dispatchQueuedEvents();
            glClear(GL_COLOR_BUFFER_BIT);
            root->visit();
            const double used = threadCpuMs() - start;
            cpu += used;
            slowestCpu = std::max(slowestCpu, used);
            glFinish();
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
            ++frames;
        }
    }
    state.counters["cpu_ms_per_frame"] = frames ? cpu / double(frames) : 0.0;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["slowest_frame_cpu_ms"] = slowestCpu;
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_IdleLocationFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RebuildBelts(benchmark::State& state)
{
    if (!hudContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    UserVO& user = World::instance().getUser();
    AmfLongMap<ItemTpl> tpls;
    CpyItemsCL::Map items;
    for (int32_t i = 1; i <= 1000; ++i) {
        core::Amf t = core::Amf::makeArray();
        t["id"] = i;
        t["weight"] = 1;
        tpls[i] = ItemTpl::fromAmf(t);
        core::Amf item = core::Amf::makeArray();
        item["id"] = std::to_string(i);
        item["itemTplId"] = i;
        item["place"]["bag"] = 1;
        if (i % 40 == 0)
            item["place"]["belt"] = 1;
        items[std::to_string(i)] = ItemData::fromAmf(item);
    }
    World::instance().setItemTpls(std::move(tpls));
    const_cast<Bag&>(user.getBag()).setItems(items);
    auto root = cocos2d::CCNode::create();
    auto gui = hudScreen(*root);
    const auto& bottom = gui->getBottomPanel();
    for (auto _ : state) {
        user.belt.clear();
        bottom->rebuildBelts(true);
    }
    World::instance().setMainGui(nullptr);
    World::instance().deleteUser();
    World::instance().setItemTpls({});
}
BENCHMARK(BM_RebuildBelts)->Unit(benchmark::kMicrosecond);

void BM_SpellBookMark(benchmark::State& state)
{
    SpellBookInput in;
    in.ranks = {{1, 0, 1}, {2, 50, 10}, {3, 100, 20}, {4, 200, 30}, {5, 400, 40}};
    // 400 lines of five ranks in four schools; the first 60 lines learned to
    // the end, so every learned spell is looked at before the search ends.
    for (int32_t line = 0; line < 400; ++line)
        for (int32_t r = 0; r < 5; ++r) {
            const int32_t id = line * 5 + r + 1;
            in.spells[id] = {id, 1 + line % 4, line * 5 + 1, r < 4 ? id + 1 : 0, r + 1};
        }
    for (int32_t id = 1; id <= 300; ++id)
        in.learned.push_back(id);
    in.schoolValues = {{1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 0.0}};
    in.level = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(findLearnableSpell(in));
}
BENCHMARK(BM_SpellBookMark)->Unit(benchmark::kMicrosecond);

void BM_EnterGameScreen(benchmark::State& state)
{
    if (!hudContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto root = cocos2d::CCNode::create();
    auto gui = hudScreen(*root);
    for (auto _ : state) {
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        Model::instance()->dispatchQueuedEvents();
    }
    World::instance().setMainGui(nullptr);
}
BENCHMARK(BM_EnterGameScreen)->Unit(benchmark::kMillisecond);

} // namespace
