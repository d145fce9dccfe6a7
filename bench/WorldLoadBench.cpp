// Loading the realistic generated world (tools/WorldGenerator, held in
// memory): decoding all 184 table files alone against decoding, parsing,
// releasing the decoded values and storing into World; per table and in
// total, into an empty world (a log-in) and replacing a loaded one (a
// reload), with bytes per record and the heap the loaded world holds. Then the
// queries that run on it: the recommended items for ten slots and routes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "core/Amf.h"
#include "data/ItemSourceInfo.h"
#include "data/StaticTableList.h"
#include "data/StaticTableLoader.h"
#include "data/StaticTableRecords.h"
#include "data/TableReleaser.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct TableFile {
    std::string key;
    std::vector<uint8_t> bytes;
    const StaticTables::Entry* entry;
    int64_t records = 0;
};

const std::vector<TableFile>& worldFiles()
{
    static const std::vector<TableFile> files = [] {
        std::vector<TableFile> out;
        const std::string dir = std::string(TARVENOR_BENCH_BUNDLE) + "/worlds/realistic/data/amf/";
        for (const StaticTables::Entry& e : StaticTables::entries()) {
            std::ifstream in(dir + e.key + ".amf", std::ios::binary);
            TableFile f{e.key, std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {}), &e};
            core::Amf v;
            v.decode(f.bytes.data(), int32_t(f.bytes.size()));
            f.records = std::max<int64_t>(1, int64_t(v.memberCount() + v.denseCount()));
            out.push_back(std::move(f));
        }
        return out;
    }();
    return files;
}

void decodeOnly(const TableFile& f)
{
    core::Amf v;
    v.decode(f.bytes.data(), int32_t(f.bytes.size()));
    benchmark::DoNotOptimize(v);
}

// Decode, parse (the value moves into the parse function), release what is
// left of the decoded value, store.
void load(const TableFile& f)
{
    core::Amf v;
    v.decode(f.bytes.data(), int32_t(f.bytes.size()));
    boost::any parsed = f.entry->need.converter(std::move(v));
    v = core::Amf();
    f.entry->store(parsed, std::string());
}

void setCounters(benchmark::State& state, int64_t bytes, int64_t records)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["records/s"] = benchmark::Counter(double(state.iterations()) * double(records),
                                                     benchmark::Counter::kIsRate);
    state.counters["bytes/record"] = double(bytes) / double(records);
}

// Runs `step` over every table per iteration.
void runAll(benchmark::State& state, void (*step)(const TableFile&))
{
    int64_t bytes = 0, records = 0;
    for (const TableFile& f : worldFiles()) {
        bytes += int64_t(f.bytes.size());
        records += f.records;
    }
    for (auto _ : state) {
        for (const TableFile& f : worldFiles())
            step(f);
    }
    setCounters(state, bytes, records);
}

void BM_DecodeAll(benchmark::State& state) { runAll(state, decodeOnly); }
BENCHMARK(BM_DecodeAll)->Unit(benchmark::kMillisecond);

// Stores an empty table under every key: the world of a client that has not
// logged in yet. Returns once the tables it replaced are freed (that happens
// on the table releaser's thread).
void emptyWorld()
{
    for (const TableFile& f : worldFiles()) {
        core::Amf empty = core::Amf::makeArray();
        f.entry->store(f.entry->need.converter(std::move(empty)), std::string());
    }
    TableReleaser::instance().drain();
}

// The heap the loaded world holds: everything in use after a load minus what
// was in use with every table empty.
void reportHeap(benchmark::State& state)
{
    emptyWorld();
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    for (const TableFile& f : worldFiles())
        load(f);
    state.counters["heap MB"] = double(mallinfo2().uordblks - before) / 1048576.0;
}

// Every iteration replaces the world the previous one stored (the first one
// starts from whatever was there).
void BM_LoadAll(benchmark::State& state)
{
    runAll(state, load);
    reportHeap(state);
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

using BenchClock = std::chrono::steady_clock;

double secondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// The CPU time of the calling thread: the load runs on one thread, and on a
// machine busy with other work this moves far less than the wall time.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A load timed against a pure decode of the same files measured right
// before it, on a heap without a loaded world (as BM_DecodeAll), so that the
// ratios hold on a busy machine: "x decode" of the thread's CPU times,
// "x decode wall" of the wall times. `fresh`: the load goes into an empty
// world, as at a log-in; otherwise it replaces a loaded world, as a second
// log-in or a data reload does (the world it replaces is loaded untimed).
void loadAgainstDecode(benchmark::State& state, bool fresh)
{
    double loadWall = 0, decodeWall = 0, loadCpu = 0, decodeCpu = 0;
    for (auto _ : state) {
        // The freed pages go back too, so that the decode and a first load
        // meet new memory as in a new process.
        emptyWorld();
        malloc_trim(0);
        auto start = BenchClock::now();
        double cpu = threadCpuSeconds();
        for (const TableFile& f : worldFiles())
            decodeOnly(f);
        decodeCpu += threadCpuSeconds() - cpu;
        decodeWall += secondsSince(start);
        if (!fresh) {
            for (const TableFile& f : worldFiles())
                load(f);
            TableReleaser::instance().drain();
        }
        start = BenchClock::now();
        cpu = threadCpuSeconds();
        for (const TableFile& f : worldFiles())
            load(f);
        loadCpu += threadCpuSeconds() - cpu;
        const double seconds = secondsSince(start);
        loadWall += seconds;
        state.SetIterationTime(seconds);
        TableReleaser::instance().drain();
    }
    const double n = double(state.iterations());
    state.counters["decode ms"] = decodeWall * 1000.0 / n;
    state.counters["load cpu ms"] = loadCpu * 1000.0 / n;
    state.counters["decode cpu ms"] = decodeCpu * 1000.0 / n;
    state.counters["x decode"] = decodeCpu > 0 ? loadCpu / decodeCpu : 0.0;
    state.counters["x decode wall"] = decodeWall > 0 ? loadWall / decodeWall : 0.0;
    reportHeap(state);
}

void BM_LoadAllFirst(benchmark::State& state) { loadAgainstDecode(state, true); }
BENCHMARK(BM_LoadAllFirst)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_LoadAllReload(benchmark::State& state) { loadAgainstDecode(state, false); }
BENCHMARK(BM_LoadAllReload)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

// The largest tables one by one, and the rest together.
void BM_Table(benchmark::State& state, std::string key, void (*step)(const TableFile&))
{
    for (const TableFile& f : worldFiles()) {
        if (f.key != key)
            continue;
        for (auto _ : state)
            step(f);
        setCounters(state, int64_t(f.bytes.size()), f.records);
    }
}

const char* const kLargeTables[] = {"itemTpls",  "npcItems", "translation", "areaBots",          "botTpls",
                                    "areaLinks", "taskGoals", "recipeIngredients", "looks",       "areas",
                                    "tasks",     "recipes",  "spells",      "farmPoints",        "achievements",
                                    "npcs",      "settings"};

const bool kTablesRegistered = [] {
    for (const char* key : kLargeTables) {
        benchmark::RegisterBenchmark((std::string("BM_DecodeTable/") + key).c_str(), BM_Table, key, decodeOnly)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_LoadTable/") + key).c_str(), BM_Table, key, load)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

void loadWorldOnce()
{
    static const bool loaded = [] {
        for (const TableFile& f : worldFiles())
            load(f);
        return true;
    }();
    (void)loaded;
}

// Ten slots of the right hand's kind: the first call makes the slot
// indexes, later calls reuse them.
std::vector<const Slot*> tenSlots()
{
    std::vector<const Slot*> slots;
    World& w = World::instance();
    slots.push_back(w.getSlotByMask(w.getEnumValue("slotMask", "rightHand")));
    for (const Slot* s : w.getSlotsByMask(0)) {
        if (slots.size() < 10 && s != slots.front())
            slots.push_back(s);
    }
    return slots;
}

void BM_RecommendedItemsFirstCall(benchmark::State& state)
{
    loadWorldOnce();
    World& w = World::instance();
    w.getUser().level = 60;
    for (auto _ : state) {
        state.PauseTiming();
        w.resetStaticDataIndexes();
        w.buildOffersIndex();
        const std::vector<const Slot*> slots = tenSlots();
        state.ResumeTiming();
        benchmark::DoNotOptimize(w.getRecommendedStoreItems(slots));
    }
}
BENCHMARK(BM_RecommendedItemsFirstCall)->Unit(benchmark::kMillisecond);

void BM_RecommendedItemsLaterCall(benchmark::State& state)
{
    loadWorldOnce();
    World& w = World::instance();
    w.getUser().level = 60;
    const std::vector<const Slot*> slots = tenSlots();
    w.getRecommendedStoreItems(slots);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.getRecommendedStoreItems(slots));
}
BENCHMARK(BM_RecommendedItemsLaterCall)->Unit(benchmark::kMillisecond);

void BM_Route(benchmark::State& state)
{
    loadWorldOnce();
    World& w = World::instance();
    w.setAreaLinks(AmfLongMap<AreaLink>(w.getAreaLinks()));
    const int32_t areas = int32_t(w.getAreas().size());
    std::vector<int32_t> path;
    uint32_t n = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const int32_t from = 1 + int32_t(n * 7919u % uint32_t(areas));
        const int32_t to = 1 + int32_t(n * 104729u % uint32_t(areas));
        ++n;
        found += w.findAreaPathByCost(from, to, 1, path) > 0 ? 1 : 0;
    }
    state.counters["found"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_Route)->Unit(benchmark::kMicrosecond);

} // namespace
