// The scheduler's frame step: live commands with time-outs, and a flood of
// commands that may never run (they must be dropped, not walked each frame).
#include "fight/CommandsManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct NeverRunnable : BaseCmd {
    bool canRun() const override { return false; }
};

void fillLive(CommandsManager& m, int count)
{
    static const char* const names[] = {"fight", "fpair1", "fpair2", "main", "foremost"};
    for (int i = 0; i < count; ++i) {
        auto cmd = std::make_shared<BaseCmd>("live");
        cmd->timeout = 1.0e9f;
        // Every queue holds one running command and waiting ones behind it.
        m.enqueueAsync(cmd, {names[i % 5]});
    }
}

void BM_CommandsManagerStepLive(benchmark::State& state)
{
    CommandsManager m;
    fillLive(m, static_cast<int>(state.range(0)));
    for (auto _ : state)
        m.step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommandsManagerStepLive)->Arg(1000);

constexpr int kFramesAfter = 20;

// Steps after adding never-runnable commands, against a step after adding
// none: both start from 1,000 live commands.
void BM_CommandsManagerStepAfterNeverRunnable(benchmark::State& state)
{
    CommandsManager m;
    fillLive(m, 1000);
    const int flood = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < flood; ++i)
            m.enqueue(std::make_shared<NeverRunnable>(), {"fight"});
        m.step(0.016f);
        state.ResumeTiming();
        // The frames after the flood.
        for (int frame = 0; frame < kFramesAfter; ++frame)
            m.step(0.016f);
    }
    benchmark::DoNotOptimize(m.getCommands().size());
    state.SetItemsProcessed(state.iterations() * kFramesAfter);
}
BENCHMARK(BM_CommandsManagerStepAfterNeverRunnable)->Arg(0)->Arg(10000);

} // namespace
