#include "core/MD5.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Md5Hex(benchmark::State& state)
{
    std::string text(size_t(state.range(0)), '\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = char('a' + i % 26);
    for (auto _ : state)
        benchmark::DoNotOptimize(md5Hex(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// A translation key is a few dozen bytes; the log-in hashes a bit more.
BENCHMARK(BM_Md5Hex)->Arg(32)->Arg(1024)->Arg(1 << 20);

} // namespace
