// Loading the realistic generated world (tools/WorldGenerator, held in
// memory): decoding all 184 table files alone against decoding, parsing,
// releasing the decoded values and storing into World; per table and in
// total, with bytes per record and the heap the loaded world holds. Then the
// queries that run on it: the recommended items for ten slots and routes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "core/Amf.h"
#include "data/ItemSourceInfo.h"
#include "data/StaticTableList.h"
#include "data/StaticTableLoader.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <cstdlib>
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

void BM_LoadAll(benchmark::State& state)
{
    runAll(state, load);
    // The heap the loaded world holds: everything in use after a load minus
    // what was in use with every table empty.
    for (const TableFile& f : worldFiles()) {
        core::Amf empty = core::Amf::makeArray();
        f.entry->store(f.entry->need.converter(std::move(empty)), std::string());
    }
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    for (const TableFile& f : worldFiles())
        load(f);
    state.counters["heap MB"] = double(mallinfo2().uordblks - before) / 1048576.0;
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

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
