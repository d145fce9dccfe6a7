// Evaluation of a 20-node condition of the static data against the player,
// with the allocations an evaluation makes (global operator new is replaced
// in this program to count them).

#include "core/Amf.h"
#include "core/ExpressionTree.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace exprbench {
std::atomic<uint64_t> allocations{0};

// Out of line so that the compiler does not pair an inlined free with a
// new-expression and warn about a mismatch that is not one.
[[gnu::noinline]] void releaseBlock(void* p) noexcept { std::free(p); }
} // namespace exprbench

void* operator new(std::size_t size)
{
    exprbench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { exprbench::releaseBlock(p); }
void operator delete(void* p, std::size_t) noexcept { exprbench::releaseBlock(p); }

namespace exprbench {

core::Amf call(const char* func, std::initializer_list<core::Amf> args)
{
    core::Amf v = core::Amf::makeArray();
    v["func"] = func;
    int i = 0;
    for (const core::Amf& a : args)
        v["arg." + std::to_string(++i)] = a;
    return v;
}

core::Amf num(int32_t i) { return call("value.const", {core::Amf(i)}); }

// 20 nodes: 13 calls and 7 literals.
core::Amf condition()
{
    return call("cond.cand",
                {call("cond.ge", {call("value.level", {}), num(10)}),
                 call("cond.range", {call("value.money", {}), num(100), num(100000)}),
                 call("cond.err", {call("cond.cnot", {call("cond.userPrisoner", {})}), core::Amf("In prison")}),
                 call("cond.set", {call("value.kind", {}), core::Amf{num(2)}})});
}

void BM_EvaluateCondition(benchmark::State& state)
{
    UserVO& user = World::instance().getUser();
    user.level = 40;
    user.money = 5000;
    user.kind = 2;
    const uint64_t beforeBuild = allocations.load();
    const ExpressionTree tree(condition());
    // Building allocates; if nothing was counted, the counter is not live.
    if (allocations.load() == beforeBuild)
        state.SkipWithError("allocation counter not active");
    ExpressionContext context;
    context.activator = context.instance = &user;
    if (tree.evaluate(context) != 1.0)
        state.SkipWithError("condition does not hold");
    const uint64_t before = allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.evaluate(context));
    state.counters["allocs/eval"] =
        benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EvaluateCondition);

// Checking a condition the way the shop does: a fresh context per check.
void BM_CheckConditionFreshContext(benchmark::State& state)
{
    UserVO& user = World::instance().getUser();
    const ExpressionTree tree(condition());
    const uint64_t before = allocations.load();
    for (auto _ : state) {
        ExpressionContext context;
        context.activator = context.instance = &user;
        benchmark::DoNotOptimize(tree.holds(context));
    }
    state.counters["allocs/eval"] =
        benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CheckConditionFreshContext);

} // namespace exprbench
