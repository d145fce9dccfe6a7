// Reading item records out of one AMF table, as the player model, the clan
// chest and the static data loader do, and what each record costs in memory.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "data/ItemData.h"
#include "data/ItemTpl.h"

namespace {

constexpr int32_t RecordCount = 50000;

// A table of item instances keyed by item id, as the server sends a bag.
const core::Amf& itemTable()
{
    static const core::Amf table = [] {
        core::Amf t = core::Amf::makeArray();
        for (int32_t n = 0; n < RecordCount; ++n) {
            core::Amf item = core::Amf::makeArray();
            const std::string id = std::to_string(100000000 + n);
            item["id"] = core::Amf(id);
            item["itemTplId"] = core::Amf(int32_t(1000 + n % 700));
            item["slot"] = core::Amf(int32_t(n % 12));
            item["place"]["bag"] = core::Amf(int32_t(1 + n % 5));
            item["createTime"] = core::Amf(1.7e9 + n);
            item["expireTime"] = core::Amf(0.0);
            item["durability"] = core::Amf(int32_t(80));
            item["charge"] = core::Amf(int32_t(n % 3));
            item["broken"] = core::Amf(false);
            item["bindOnEquip"] = core::Amf(n % 2 == 0);
            item["tradable"] = core::Amf(true);
            if (n % 4 == 0)
                item["enchantsInfo"]["enchants"]["str"] = core::Amf(int32_t(3));
            t[id] = item;
        }
        return t;
    }();
    return table;
}

// A table of item templates keyed by template id, as the static data file.
const core::Amf& templateTable()
{
    static const core::Amf table = [] {
        core::Amf t = core::Amf::makeArray();
        for (int32_t n = 0; n < RecordCount; ++n) {
            core::Amf tpl = core::Amf::makeArray();
            tpl["id"] = core::Amf(n);
            tpl["title"] = core::Amf("Iron sword of the north " + std::to_string(n));
            tpl["description"] = core::Amf("A plain blade, sharpened twice.");
            tpl["picture"] = core::Amf("items/sword_" + std::to_string(n % 90) + ".png");
            tpl["price"] = core::Amf(int32_t(120 + n % 50));
            tpl["level"] = core::Amf(int32_t(n % 40));
            tpl["maxDurability"] = core::Amf(int32_t(100));
            tpl["quality"] = core::Amf(int32_t(n % 5));
            tpl["tradable"] = core::Amf(true);
            tpl["weight"] = core::Amf(int32_t(3));
            tpl["kindId"] = core::Amf(int32_t(2));
            tpl["slotId"] = core::Amf(int32_t(4));
            tpl["skills"]["str"] = core::Amf(2.0);
            tpl["spellAnim"] = core::Amf("spell_7/fx_a#wound:500/fx_b");
            t[std::to_string(n)] = tpl;
        }
        return t;
    }();
    return table;
}

size_t heapInUse() { return mallinfo2().uordblks; }

template <class Read>
void runReadBench(benchmark::State& state, const core::Amf& table, Read read)
{
    // Memory is measured once, outside the timed loop: the heap statistics
    // walk the allocator's bins.
    size_t bytesPerRecord = 0;
    {
        const size_t before = heapInUse();
        auto records = read(table);
        bytesPerRecord = (heapInUse() - before) / records.size();
    }
    for (auto _ : state) {
        auto records = read(table);
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * RecordCount);
    state.counters["bytes_per_record"] = double(bytesPerRecord);
}

void BM_ReadItemDataTable(benchmark::State& state)
{
    const core::Amf& table = itemTable();
    runReadBench(state, table, [](const core::Amf& t) { return readAmfMap<ItemData>(t); });
}
BENCHMARK(BM_ReadItemDataTable)->Unit(benchmark::kMillisecond);

void BM_ReadItemTplTable(benchmark::State& state)
{
    const core::Amf& table = templateTable();
    runReadBench(state, table, [](const core::Amf& t) { return readAmfLongMap<ItemTpl>(t); });
}
BENCHMARK(BM_ReadItemTplTable)->Unit(benchmark::kMillisecond);

// Decoding the table's AMF3 bytes and reading the records, as a static data
// file arrives.
void BM_DecodeAndReadItemTplTable(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = templateTable().encodeToBytes();
    for (auto _ : state) {
        core::Amf v;
        v.decode(bytes.data(), int32_t(bytes.size()));
        auto records = readAmfLongMap<ItemTpl>(v);
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * RecordCount);
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_DecodeAndReadItemTplTable)->Unit(benchmark::kMillisecond);

} // namespace
