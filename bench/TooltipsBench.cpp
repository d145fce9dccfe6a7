// The tooltips on a real GL context (run under Xvfb: xvfb-run -a
// bench_TooltipsBench):
//   ShowItemPair       showAlt of an item tooltip compared with the worn item
//                      (property lines, effects, stats comparison) and its
//                      first draw
//   ShowTextTooltip    showAlt of a text tooltip
//   FollowingTimerFrame one frame's tooltip work for a shown timer tooltip
//                      whose text does not change (placement and update)
//   FormatShortNumber  one call over a spread of magnitudes
//   ShowHideCycles     1,000 show and hide cycles; the counter gives the
//                      manager's children afterwards (0: nothing left behind)
#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "features/tooltips/FormatShortNumber.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIBaseAlt.h"
#include "screens/main/MainGUI.h"
#include "support/BenchGuiWindow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string tooltipsBundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

bool tooltipsContext()
{
    return testsupport::openBenchGuiWindow(tooltipsBundleRoot(), "/tmp/tarvenor-bench-tooltips");
}

core::Amf tooltipsObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

struct TooltipsScreen {
    TooltipsScreen()
    {
        root = std::make_shared<cocos2d::CCNode>();
        gui = MainGUI::create();
        gui->setSize(1280, 800);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
        manager = GUIAltManager::create();
        gui->addWidget(manager, 0, 0.0f);
    }
    ~TooltipsScreen() { World::instance().setMainGui(nullptr); }

    std::shared_ptr<cocos2d::CCNode> root;
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<GUIAltManager> manager;
};

void installItems()
{
    core::Amf skills = core::Amf::makeArray();
    for (const char* stat : {"strength", "agility", "stamina", "armor", "damage", "critical"})
        skills[stat] = core::Amf(12.0);
    AmfLongMap<ItemTpl> tpls;
    tpls[1] = ItemTpl::fromAmf(tooltipsObject({{"id", core::Amf(1)},
                                               {"title", core::Amf(std::string("Меч"))},
                                               {"level", core::Amf(10)},
                                               {"price", core::Amf(12345)},
                                               {"weight", core::Amf(2)},
                                               {"skills", skills},
                                               {"effectDescription", core::Amf(std::string("Урон <b>+10</b>"))},
                                               {"description", core::Amf(std::string("Старый добрый меч."))},
                                               {"maxDurability", core::Amf(100)},
                                               {"tradable", core::Amf(true)}}));
    tpls[2] = tpls[1];
    World::instance().setItemTpls(std::move(tpls));
}

void BM_ShowItemPair(benchmark::State& state)
{
    if (!tooltipsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    installItems();
    TooltipsScreen screen;
    EventParams data;
    data["type"] = std::string("cell");
    data["itemTplId"] = int32_t(1);
    data["compareItem"] = ItemData::fromAmf(tooltipsObject(
        {{"id", core::Amf(std::string("worn"))}, {"itemTplId", core::Amf(2)}, {"slot", core::Amf(3)}}));
    for (auto _ : state) {
        screen.manager->showAlt(nullptr, data);
        screen.root->visit();
    }
    screen.manager->hideAlt(-1);
    World::instance().setItemTpls({});
}
BENCHMARK(BM_ShowItemPair)->Unit(benchmark::kMillisecond);

void BM_ShowTextTooltip(benchmark::State& state)
{
    if (!tooltipsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    TooltipsScreen screen;
    EventParams data;
    data["type"] = std::string("text");
    data["text"] = std::string("Открыть окно персонажа");
    for (auto _ : state)
        screen.manager->showAlt(nullptr, data);
    screen.manager->hideAlt(-1);
}
BENCHMARK(BM_ShowTextTooltip)->Unit(benchmark::kMicrosecond);

void BM_FollowingTimerFrame(benchmark::State& state)
{
    if (!tooltipsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    TooltipsScreen screen;
    EventParams data;
    data["type"] = std::string("timer");
    data["finishTime"] = 0.0;
    screen.manager->showAlt(nullptr, data);
    for (auto _ : state)
        screen.manager->currentAlt()->clientUpdate(1.0f / 60.0f);
    screen.manager->hideAlt(-1);
}
BENCHMARK(BM_FollowingTimerFrame)->Unit(benchmark::kMicrosecond);

void BM_FormatShortNumber(benchmark::State& state)
{
    const int32_t values[] = {7, 999, 1500, 12345, 999999, 2500000, -1500, 2147483647};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatShortNumber(values[i], 2, (i & 1) != 0));
        i = (i + 1) % (sizeof values / sizeof values[0]);
    }
}
BENCHMARK(BM_FormatShortNumber);

void BM_ShowHideCycles(benchmark::State& state)
{
    if (!tooltipsContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    TooltipsScreen screen;
    EventParams data;
    data["type"] = std::string("exp");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int32_t id = screen.manager->showAlt(nullptr, data);
            screen.manager->hideAlt(id);
        }
    }
    state.counters["children"] = double(screen.manager->getChildCount());
}
BENCHMARK(BM_ShowHideCycles)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
