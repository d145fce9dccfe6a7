// The chat panel on a real GL context (run under Xvfb: xvfb-run -a
// bench_ChatPanelBench):
//   BuildPanel       a panel with its four users lists and ten channel tabs
//   DragFrame        one drag frame: setChatHeight and layoutChat with 99
//                    lines in the message list
//   GroupTabCycle    a party tab added and removed, each storing the set
//   PickInputChannel the default input channel over the generated table
#include "app/GuiScale.h"
#include "core/Model.h"
#include "data/ChatTabData.h"
#include "data/World.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chat/PickInputChannel.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "player/UserVO.h"
#include "support/BenchGuiWindow.h"
#include "support/ChatChannelTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string chatBenchBundleRoot()
{
    const char* root = std::getenv("TARVENOR_BUNDLE");
    return root ? root : TARVENOR_BENCH_BUNDLE;
}

bool chatBenchContext()
{
    return testsupport::openBenchGuiWindow(chatBenchBundleRoot(), "/tmp/tarvenor-bench-chat");
}

// The generated world's chat channels, once.
void chatBenchChannels()
{
    if (World::instance().getChatChannels().empty())
        testsupport::installGeneratedChatChannels();
}

std::shared_ptr<GUIChatPanel> chatBenchPanel()
{
    auto panel = GUIChatPanel::create(1280, 0);
    panel->createDefaultTabs();
    for (int32_t i = 0; i < 8; ++i)
        panel->appendTab(ChatTabData("bench" + std::to_string(i), "Вкладка", 2, {"log"}, {}, false, false));
    return panel;
}

void BM_BuildPanel(benchmark::State& state)
{
    if (!chatBenchContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    chatBenchChannels();
    chatBenchPanel();
    for (auto _ : state) {
        auto panel = chatBenchPanel();
        benchmark::DoNotOptimize(panel.get());
        state.PauseTiming();
        panel.reset();
        Model::instance()->dispatchQueuedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPanel)->Unit(benchmark::kMillisecond);

void BM_DragFrame(benchmark::State& state)
{
    if (!chatBenchContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    chatBenchChannels();
    auto panel = chatBenchPanel();
    for (int32_t i = 0; i < 99; ++i)
        panel->messageList->addItem(GUILabel::create("Строка " + std::to_string(i), "static/data/font/normal.fnt"));
    panel->open();
    int32_t height = 300;
    for (auto _ : state) {
        height = height == 300 ? 420 : 300;
        panel->setChatHeight(height);
        panel->layoutChat(0, true);
    }
    panel->close();
    Model::instance()->dispatchQueuedEvents();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

void BM_GroupTabCycle(benchmark::State& state)
{
    if (!chatBenchContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    chatBenchChannels();
    auto panel = GUIChatPanel::create(1280, 0);
    panel->createDefaultTabs();
    UserVO& user = World::instance().getUser();
    for (auto _ : state) {
        user.party.setId("bench");
        panel->setGroupTab("party", true);
        user.party.setId("");
        panel->setGroupTab("party", false);
    }
}
BENCHMARK(BM_GroupTabCycle)->Unit(benchmark::kMicrosecond);

void BM_PickInputChannel(benchmark::State& state)
{
    chatBenchChannels();
    int32_t mask = 0;
    for (auto _ : state) {
        mask = (mask + 1) & 0xFF;
        benchmark::DoNotOptimize(pickInputChannel(mask));
    }
}
BENCHMARK(BM_PickInputChannel)->Unit(benchmark::kNanosecond);

} // namespace
