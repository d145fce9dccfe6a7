// The static table loader block per table: decode of the table file, parse of
// the decoded value into the table, release of the decoded value, and the
// store into World. Tables are synthetic, built from each record type's field
// list with every field present.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/Amf.h"
#include "data/StaticTableLoader.h"
#include "data/World.h"
#include "data/WorldData.h"

#include "../tests/data/StaticTableSamples.h"

namespace static_tables_bench {

size_t heapInUse() { return mallinfo2().uordblks; }

// Rows per table: the large tables of a real world, a common size for the
// rest, one record for single-record tables.
int32_t rowsFor(const char* key, bool single)
{
    if (single)
        return 1;
    if (!std::strcmp(key, "itemTpls") || !std::strcmp(key, "npcItems"))
        return 20000;
    return 2000;
}

struct Table {
    std::string key;
    int32_t rows;
    std::vector<uint8_t> bytes;
    const StaticTables::Entry* entry;
};

core::Amf decode(const Table& t)
{
    core::Amf v;
    v.decode(t.bytes.data(), int32_t(t.bytes.size()));
    return v;
}

void decodeBench(benchmark::State& state, const Table& t)
{
    for (auto _ : state) {
        core::Amf v = decode(t);
        benchmark::DoNotOptimize(v);
        state.PauseTiming();
        v = core::Amf();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * t.rows);
    state.counters["file B/rec"] = double(t.bytes.size()) / t.rows;
}

void parseBench(benchmark::State& state, const Table& t)
{
    size_t bytesPerRecord = 0;
    {
        const size_t before = heapInUse();
        core::Amf v = decode(t);
        boost::any table = t.entry->need.converter(std::move(v));
        v = core::Amf();
        const size_t after = heapInUse();
        bytesPerRecord = after > before ? (after - before) / size_t(t.rows) : 0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        core::Amf v = decode(t);
        state.ResumeTiming();
        boost::any table = t.entry->need.converter(std::move(v));
        benchmark::DoNotOptimize(table);
        state.PauseTiming();
        table = boost::any();
        v = core::Amf();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * t.rows);
    state.counters["held B/rec"] = double(bytesPerRecord);
}

// Releasing the decoded value once the parse has moved what it could out.
void releaseBench(benchmark::State& state, const Table& t)
{
    for (auto _ : state) {
        state.PauseTiming();
        core::Amf v = decode(t);
        boost::any table = t.entry->need.converter(std::move(v));
        state.ResumeTiming();
        v = core::Amf();
        state.PauseTiming();
        table = boost::any();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * t.rows);
}

// The store alone: World's previous table is emptied first, outside the
// timing, so what is timed is the move of the new one in.
void storeBench(benchmark::State& state, const Table& t)
{
    for (auto _ : state) {
        state.PauseTiming();
        boost::any table = t.entry->need.converter(decode(t));
        t.entry->store(t.entry->need.converter(core::Amf()), std::string());
        state.ResumeTiming();
        t.entry->store(table, std::string());
        state.PauseTiming();
        table = boost::any();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * t.rows);
}

std::vector<Table>& tables()
{
    static std::vector<Table> list;
    return list;
}

template <class C>
void addTable(const char* key, bool single, int32_t rows = 0)
{
    Table t;
    t.key = key;
    t.rows = rows ? rows : rowsFor(key, single);
    t.bytes = static_table_samples::tableSample<C>(1, t.rows).encodeToBytes();
    t.entry = StaticTables::findEntry(key);
    tables().push_back(std::move(t));
}

template <class C, class = void>
struct SingleRecord : std::true_type {};
template <class C>
struct SingleRecord<C, std::void_t<typename C::key_type>> : std::false_type {};

int registerAll()
{
#define TARVENOR_BENCH_TABLE(key, Name, Kind, Type) \
    addTable<StaticTableKind::Kind<Type>>(#key, SingleRecord<StaticTableKind::Kind<Type>>::value);
    TARVENOR_STATIC_TABLES(TARVENOR_BENCH_TABLE)
#undef TARVENOR_BENCH_TABLE
    // The store is a move: the same time for 10 rows as for 20,000.
    addTable<StaticTableKind::LongMap<ItemTpl>>("itemTpls", false, 10);
    for (const Table& t : tables()) {
        const std::string name = t.key + "/" + std::to_string(t.rows);
        if (t.rows != 10) {
            benchmark::RegisterBenchmark(("Decode/" + name).c_str(), decodeBench, t)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Parse/" + name).c_str(), parseBench, t)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Release/" + name).c_str(), releaseBench, t)->Unit(benchmark::kMicrosecond);
        }
        // The timed part is tiny beside the untimed set-up: a fixed count.
        benchmark::RegisterBenchmark(("Store/" + name).c_str(), storeBench, t)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(20);
    }
    return 0;
}

const int registered = registerAll();

} // namespace static_tables_bench
