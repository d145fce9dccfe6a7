// World's frame step: an idle frame, a frame delivering 1,000 queued Model
// events (reported per event), frames handing back 150 finished file
// operations with 1,000 queued events, and the enter sequence on the realistic
// generated world (offers index over every offer, payment products, a new
// player model).
#include <benchmark/benchmark.h>

#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/StaticTableLoader.h"
#include "data/World.h"
#include "resources/Operation.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceWorker.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Sink : EventListener {
    int64_t count = 0;
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++count; }
};

void loadRealisticWorldOnce()
{
    static const bool loaded = [] {
        const std::string dir = std::string(TARVENOR_BENCH_BUNDLE) + "/worlds/realistic/data/amf/";
        for (const StaticTables::Entry& e : StaticTables::entries()) {
            std::ifstream in(dir + e.key + ".amf", std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            core::Amf v;
            if (bytes.empty() || v.decode(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size()))
                continue;
            e.store(e.need.converter(std::move(v)), std::string());
        }
        return true;
    }();
    (void)loaded;
}

void BM_IdleFrame(benchmark::State& state)
{
    World& world = World::instance();
    world.update(0.016f);
    for (auto _ : state)
        world.update(0.016f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithQueuedModelEvents(benchmark::State& state)
{
    World& world = World::instance();
    Sink sink;
    Model::instance()->addListener(Evt(905), &sink);
    const int64_t events = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        for (int64_t i = 0; i < events; ++i)
            Model::instance()->queueEvent(Evt(905));
        state.ResumeTiming();
        world.update(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * events);
    sink.unsubscribeAll();
}
BENCHMARK(BM_FrameWithQueuedModelEvents)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A finished read: its completion announces the file on Model, as the
// resource manager's reads do.
class BenchFileOperation : public Operation {
public:
    explicit BenchFileOperation(std::atomic<int>& executed) : executed_(executed) {}
    void execute() override { executed_.fetch_add(1); }
    void notifyDelegate() override
    {
        EventParams params;
        params["url"] = std::string("data/amf/bench.amf");
        params["success"] = true;
        Model::instance()->dispatchEvent(Evt(906), params);
    }

private:
    std::atomic<int>& executed_;
};

// 150 file operations finished on the resource worker and 1,000 queued
// events: the frame hands back at most 100 operations, so two frames deliver
// them all. Items are operations plus events.
void BM_FramesWithFinishedFileOperations(benchmark::State& state)
{
    World& world = World::instance();
    world.update(0.016f);
    Sink files;
    Sink queued;
    Model::instance()->addListener(Evt(906), &files);
    Model::instance()->addListener(Evt(905), &queued);
    const int operations = 150;
    const int events = 1000;
    std::atomic<int> executed{0};
    ResourceWorker& worker = ResourceManager::instance().worker();
    int64_t firstFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        executed = 0;
        for (int i = 0; i < operations; ++i)
            worker.enqueue(std::make_shared<BenchFileOperation>(executed));
        while (executed.load() < operations)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        for (int i = 0; i < events; ++i)
            Model::instance()->queueEvent(Evt(905));
        const int64_t before = files.count;
        state.ResumeTiming();
        world.update(0.016f);
        state.PauseTiming();
        firstFrame = files.count - before;
        state.ResumeTiming();
        world.update(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * (operations + events));
    state.counters["operationsFirstFrame"] = double(firstFrame);
    files.unsubscribeAll();
    queued.unsubscribeAll();
}
BENCHMARK(BM_FramesWithFinishedFileOperations)->Unit(benchmark::kMicrosecond);

// A finished data load under no hold: the frame runs the enter sequence.
void BM_EnterSequenceOnTheRealisticWorld(benchmark::State& state)
{
    loadRealisticWorldOnce();
    World& world = World::instance();
    for (auto _ : state) {
        state.PauseTiming();
        world.setDataLoader(std::make_shared<LoadController>(LoadController::FileSource{}));
        state.ResumeTiming();
        world.update(0.016f);
    }
}
BENCHMARK(BM_EnterSequenceOnTheRealisticWorld)->Unit(benchmark::kMillisecond);

} // namespace
