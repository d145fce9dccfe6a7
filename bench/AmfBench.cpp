// AMF3 decode and encode throughput on a large static-data table and on a
// typical server reply; the cost of a reply's log text.

#include "app/LogMask.h"
#include "core/Amf.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using core::Amf;

namespace {

int64_t countValues(const Amf& v)
{
    int64_t n = 1;
    for (const auto& m : v.members())
        n += countValues(m.second);
    for (const auto& e : v.dense())
        n += countValues(e);
    return n;
}

// 50,000 records of about 100 bytes: names and kinds drawn from small sets
// (so most texts travel as references), a text of its own per record,
// numbers, and nested arrays.
Amf makeTable()
{
    static const char* const kinds[] = {"ship", "crew", "cargo", "weapon", "quest", "decoration"};
    static const char* const tags[] = {"rare", "common", "event", "premium", "старый", "new"};
    std::mt19937 rng(42);
    Amf table;
    table["version"] = 17;
    Amf& rows = table["rows"];
    rows.dense().reserve(50000);
    for (int i = 0; i < 50000; ++i) {
        Amf r;
        r["id"] = 100000 + i;
        r["name"] = "item_" + std::to_string(rng() % 500);
        r["kind"] = kinds[rng() % 6];
        r["title"] = "Record number " + std::to_string(i) + " of the table";
        r["level"] = int32_t(rng() % 100);
        r["price"] = double(rng() % 100000) / 100.0;
        r["tags"] = Amf{Amf(tags[rng() % 6]), Amf(tags[rng() % 6])};
        r["stats"] = Amf{Amf(int32_t(rng() % 1000)), Amf(int32_t(rng() % 1000)), Amf(int32_t(rng() % 1000)),
                         Amf{Amf(int32_t(rng() % 50)), Amf(int32_t(rng() % 50))}};
        r["available"] = (i % 3) != 0;
        rows.push_back(std::move(r));
    }
    return table;
}

// One reply carrying 100 events, the shape of a busy frame's server push.
Amf makeReply()
{
    static const char* const types[] = {"fight.hit", "fight.move", "chat.message", "player.update"};
    Amf reply;
    reply["status"] = true;
    reply["seq"] = 4242;
    reply["time"] = Amf::makeDate(1700000000000.0);
    Amf& events = reply["events"];
    for (int i = 0; i < 100; ++i) {
        Amf e;
        e["type"] = types[i % 4];
        e["id"] = 5000 + i;
        Amf& d = e["data"];
        d["target"] = 77 + i % 5;
        d["hp"] = 1000 - i;
        d["position"] = Amf{Amf(i * 1.5), Amf(i * -0.5)};
        d["text"] = i % 4 == 2 ? "Сообщение в чат номер " + std::to_string(i) : std::string();
        d["flags"] = Amf{Amf(true), Amf(false), Amf(i)};
        events.push_back(std::move(e));
    }
    return reply;
}

const std::vector<uint8_t>& tableBytes()
{
    static const std::vector<uint8_t> bytes = makeTable().encodeToBytes();
    return bytes;
}

const std::vector<uint8_t>& replyBytes()
{
    static const std::vector<uint8_t> bytes = makeReply().encodeToBytes();
    return bytes;
}

// With `pauseForRelease` the release of the decoded tree is left out of the
// timing: for the big table that release (a million small blocks going back
// to the allocator) costs more than the decoding.
void decodeBench(benchmark::State& state, const std::vector<uint8_t>& bytes, bool pauseForRelease)
{
    int64_t values = 0;
    {
        Amf v;
        if (v.decode(bytes.data(), int32_t(bytes.size())) != int32_t(bytes.size())) {
            state.SkipWithError("the message does not decode");
            return;
        }
        values = countValues(v);
    }
    for (auto _ : state) {
        Amf v;
        benchmark::DoNotOptimize(v.decode(bytes.data(), int32_t(bytes.size())));
        benchmark::ClobberMemory();
        if (pauseForRelease) {
            state.PauseTiming();
            v = Amf();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.SetItemsProcessed(int64_t(state.iterations()) * values);
    state.counters["message_bytes"] = double(bytes.size());
    state.counters["values"] = double(values);
}

void encodeBench(benchmark::State& state, const Amf& value)
{
    const int64_t values = countValues(value);
    uint32_t size = 0;
    for (auto _ : state) {
        core::AmfWriteBuffer buffer;
        core::AmfStringTable strings;
        size = value.encode(buffer, strings);
        benchmark::DoNotOptimize(buffer.firstChunk());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
    state.SetItemsProcessed(int64_t(state.iterations()) * values);
    state.counters["message_bytes"] = double(size);
}

void BM_AmfDecodeTable(benchmark::State& state) { decodeBench(state, tableBytes(), true); }
void BM_AmfDecodeAndReleaseTable(benchmark::State& state) { decodeBench(state, tableBytes(), false); }
void BM_AmfDecodeReply(benchmark::State& state) { decodeBench(state, replyBytes(), false); }

void BM_AmfEncodeTable(benchmark::State& state)
{
    static const Amf table = makeTable();
    encodeBench(state, table);
}

void BM_AmfEncodeReply(benchmark::State& state)
{
    static const Amf reply = makeReply();
    encodeBench(state, reply);
}

// The floor the decoder is measured against: reading the message once and
// copying it.
void BM_AmfCopyTableBytes(benchmark::State& state)
{
    const std::vector<uint8_t>& bytes = tableBytes();
    for (auto _ : state) {
        std::vector<uint8_t> copy(bytes);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

enum class Masking { None, WhileWriting, OnACopy };

// The log text of the reply as the reply hand-off writes it: the decoded
// message with its secrets masked while the text is written; OnACopy is the
// older road that masked a full copy of the message first.
void logTextBench(benchmark::State& state, const Amf& value, Masking mask, bool bounded)
{
    size_t size = 0;
    for (auto _ : state) {
        std::string text;
        if (mask == Masking::OnACopy)
            text = bounded ? Vesku::Log::maskSecrets(value).logText() : Vesku::Log::maskSecrets(value).dump();
        else if (mask == Masking::WhileWriting)
            text = Vesku::Log::maskedLogText(value);
        else
            text = bounded ? value.logText() : value.dump();
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_bytes"] = double(size);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

const Amf& decodedReply()
{
    static const Amf reply = [] {
        Amf v;
        v.decode(replyBytes().data(), int32_t(replyBytes().size()));
        return v;
    }();
    return reply;
}

// 14 levels, each holding the level below twice: 16,384 leaves under
// 14-deep indentation.
const Amf& hostileValue()
{
    static const Amf value = [] {
        Amf v;
        v["leaf"] = "x";
        for (int i = 0; i < 14; ++i) {
            Amf outer;
            outer["a"] = v;
            outer["b"] = v;
            v = std::move(outer);
        }
        return v;
    }();
    return value;
}

void BM_AmfLogTextReply(benchmark::State& state) { logTextBench(state, decodedReply(), Masking::None, true); }
void BM_AmfLogTextMaskedReply(benchmark::State& state)
{
    logTextBench(state, decodedReply(), Masking::WhileWriting, true);
}
void BM_AmfLogTextMaskedCopyReply(benchmark::State& state)
{
    logTextBench(state, decodedReply(), Masking::OnACopy, true);
}
void BM_AmfDumpReply(benchmark::State& state) { logTextBench(state, decodedReply(), Masking::None, false); }
void BM_AmfLogTextHostile(benchmark::State& state) { logTextBench(state, hostileValue(), Masking::None, true); }
void BM_AmfLogTextMaskedHostile(benchmark::State& state)
{
    logTextBench(state, hostileValue(), Masking::WhileWriting, true);
}
void BM_AmfLogTextMaskedCopyHostile(benchmark::State& state)
{
    logTextBench(state, hostileValue(), Masking::OnACopy, true);
}
void BM_AmfDumpHostile(benchmark::State& state) { logTextBench(state, hostileValue(), Masking::None, false); }

} // namespace

BENCHMARK(BM_AmfLogTextReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfLogTextMaskedReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfLogTextMaskedCopyReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfDumpReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfLogTextHostile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfLogTextMaskedHostile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfLogTextMaskedCopyHostile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmfDumpHostile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmfDecodeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmfDecodeAndReleaseTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmfEncodeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmfDecodeReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfEncodeReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmfCopyTableBytes)->Unit(benchmark::kMillisecond);
