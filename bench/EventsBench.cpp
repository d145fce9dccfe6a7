#include "core/EventDispatcher.h"
#include "core/EventListener.h"
#include "core/Model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct CountingListener : EventListener {
    int64_t calls = 0;
    void onEvent(Evt, EventDispatcher*, const EventParams&) override { ++calls; }
};

void BM_DispatchToListeners(benchmark::State& state)
{
    EventDispatcher d;
    std::vector<std::unique_ptr<CountingListener>> listeners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        listeners.push_back(std::make_unique<CountingListener>());
        d.addListener(Evt::ChatMessage, listeners.back().get());
        d.addListener(Evt::ItemInfo, listeners.back().get()); // another code on the same dispatcher
    }
    EventParams params;
    params["text"] = std::string("hello");
    for (auto _ : state)
        d.dispatchEvent(Evt::ChatMessage, params);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["events/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DispatchToListeners)->Arg(1)->Arg(100)->Arg(1000);

void BM_QueueAndDrain1000(benchmark::State& state)
{
    Model* m = Model::instance();
    CountingListener l;
    m->addListener(Evt::ChatMessage, &l);
    EventParams params;
    params["text"] = std::string("hello");
    params["id"] = 42;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            m->queueEvent(Evt::ChatMessage, params);
        m->dispatchQueuedEvents();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    m->removeListener(Evt::ChatMessage, &l);
}
BENCHMARK(BM_QueueAndDrain1000);

} // namespace
