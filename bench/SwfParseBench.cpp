// Reading a generated 5 MB movie (shapes, sprites with labelled frames,
// lossless bitmaps) on its loading thread, uncompressed and compressed,
// against plain zlib inflation of the same bytes. "TagStream" reads the tags
// with an empty loader table (only the container and the frame count);
// "WholeParse" with the standard loaders. "MemoryAfterLoad" reports the
// live heap a loaded movie holds against its inflated size plus its bitmaps'
// pixels (every C++ allocation of the program is counted); "MainThreadWhileLoading"
// the main thread's work per frame (load polling and table lookups, which
// share the definition's lock with the loading thread) while a movie loads.

#include "swf/movie_def_impl.h"
#include "swf/swf_file.h"
#include "swf/tag_loader.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

// Live heap bytes of every C++ allocation of the program.
namespace parse_bench_heap {
std::atomic<int64_t> g_live{0};
void* counted(void* p)
{
    if (p)
        g_live.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void release(void* p)
{
    if (p) {
        g_live.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
        std::free(p);
    }
}
} // namespace parse_bench_heap

void* operator new(std::size_t n)
{
    if (void* p = parse_bench_heap::counted(std::malloc(n == 0 ? 1 : n)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return parse_bench_heap::counted(std::malloc(n == 0 ? 1 : n));
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { parse_bench_heap::release(p); }
void operator delete[](void* p) noexcept { parse_bench_heap::release(p); }
void operator delete(void* p, std::size_t) noexcept { parse_bench_heap::release(p); }
void operator delete[](void* p, std::size_t) noexcept { parse_bench_heap::release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { parse_bench_heap::release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { parse_bench_heap::release(p); }

namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(Bytes& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putTag(Bytes& b, int code, const Bytes& payload)
{
    put16(b, uint32_t(code) << 6 | 63);
    put32(b, uint32_t(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
}

Bytes deflateBytes(const Bytes& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), uLong(raw.size()), 6);
    out.resize(size);
    return out;
}

// Bit fields, most significant bit first, as SWF records pack them.
struct BitWriter {
    Bytes bytes;
    uint32_t acc = 0;
    int used = 0;
    void put(uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            acc = acc << 1 | ((value >> i) & 1);
            if (++used == 8) {
                bytes.push_back(uint8_t(acc));
                acc = 0;
                used = 0;
            }
        }
    }
    void flush()
    {
        if (used) {
            bytes.push_back(uint8_t(acc << (8 - used)));
            acc = 0;
            used = 0;
        }
    }
};

// A DefineShape of one solid fill and one line style outlining a closed
// path of straight and curved edges.
Bytes makeShape(int id, std::mt19937& rng)
{
    Bytes p;
    put16(p, uint32_t(id));
    BitWriter bounds;
    bounds.put(15, 5);
    for (uint32_t v : {0u, 4000u, 0u, 4000u}) {
        bounds.put(v, 15);
    }
    bounds.flush();
    p.insert(p.end(), bounds.bytes.begin(), bounds.bytes.end());
    p.push_back(1);    // one fill style
    p.push_back(0x00); // solid
    for (int c = 0; c < 3; ++c) {
        p.push_back(uint8_t(rng()));
    }
    p.push_back(1); // one line style
    put16(p, 20);
    for (int c = 0; c < 3; ++c) {
        p.push_back(uint8_t(rng()));
    }
    BitWriter w;
    w.put(1, 4); // fill index bits
    w.put(1, 4); // line index bits
    // Style change: line style, fill style 1 and a move to (100, 100).
    w.put(0, 1);
    w.put(0b01011, 5);
    w.put(9, 5);
    w.put(100, 9);
    w.put(100, 9);
    w.put(1, 1);
    w.put(1, 1);
    const int edges = 60;
    for (int e = 0; e < edges; ++e) {
        const int dx = int(rng() % 200) - 100;
        const int dy = int(rng() % 200) - 100;
        if (e % 3 == 2) {
            w.put(0b10, 2); // curved edge
            w.put(10 - 2, 4);
            w.put(uint32_t(dx / 2) & 0x3FF, 10);
            w.put(uint32_t(dy / 2) & 0x3FF, 10);
            w.put(uint32_t(dx - dx / 2) & 0x3FF, 10);
            w.put(uint32_t(dy - dy / 2) & 0x3FF, 10);
        } else {
            w.put(0b11, 2); // straight edge, general line
            w.put(10 - 2, 4);
            w.put(1, 1);
            w.put(uint32_t(dx) & 0x3FF, 10);
            w.put(uint32_t(dy) & 0x3FF, 10);
        }
    }
    w.put(0, 6); // end of shape
    w.flush();
    p.insert(p.end(), w.bytes.begin(), w.bytes.end());
    return p;
}

// The body after the 8-byte header: RECT, rate, count and the tags.
Bytes makeBody()
{
    std::mt19937 rng(7);
    Bytes body = {0x80, 0x00, 0x09, 0xC4, 0x00, 0x00, 0x05, 0xDC, 0x00}; // 13-bit RECT 0..10000 x 0..6000
    put16(body, 0x1800);
    put16(body, 100);
    // Shapes of a few hundred bytes each.
    for (int i = 0; i < 2500; ++i) {
        putTag(body, 2, makeShape(1 + i, rng));
    }
    // Sprites with labelled frames of placement tags.
    for (int s = 0; s < 300; ++s) {
        Bytes sprite;
        put16(sprite, uint32_t(3000 + s));
        put16(sprite, 20);
        for (int f = 0; f < 20; ++f) {
            Bytes label;
            std::string name = "frame" + std::to_string(f);
            label.insert(label.end(), name.begin(), name.end());
            label.push_back(0);
            putTag(sprite, 43, label);
            Bytes place = {0x06};
            put16(place, uint32_t(f + 1));
            put16(place, uint32_t(1 + (s + f) % 2500));
            for (int k = 0; k < 12; ++k) {
                place.push_back(uint8_t(rng()));
            }
            putTag(sprite, 26, place);
            putTag(sprite, 1, {});
        }
        putTag(sprite, 0, {});
        putTag(body, 39, sprite);
    }
    // Lossless bitmaps: 256 x 256 ARGB with some noise, zlib-compressed.
    for (int i = 0; i < 16; ++i) {
        Bytes pixels;
        pixels.reserve(256 * 256 * 4);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                pixels.push_back(0xFF);
                pixels.push_back(uint8_t(x + i));
                pixels.push_back(uint8_t(y ^ (rng() & 0x3F)));
                pixels.push_back(uint8_t(rng()));
            }
        }
        Bytes p;
        put16(p, uint32_t(5000 + i));
        p.push_back(5);
        put16(p, 256);
        put16(p, 256);
        Bytes packed = deflateBytes(pixels);
        p.insert(p.end(), packed.begin(), packed.end());
        putTag(body, 36, p);
    }
    for (int f = 0; f < 100; ++f) {
        putTag(body, 1, {});
    }
    putTag(body, 0, {});
    return body;
}

// The generated movie's 16 lossless bitmaps of 256 x 256 pixels, RGBA.
constexpr int64_t kBitmapPixelBytes = 16 * 256 * 256 * 4;

struct Movies {
    Bytes fws;
    Bytes cws;
    size_t inflated = 0;
    Movies()
    {
        Bytes body = makeBody();
        inflated = body.size() + 8;
        for (Bytes* file : {&fws, &cws}) {
            const bool compressed = file == &cws;
            file->push_back(compressed ? 'C' : 'F');
            file->push_back('W');
            file->push_back('S');
            file->push_back(10);
            put32(*file, uint32_t(inflated));
            Bytes rest = compressed ? deflateBytes(body) : body;
            file->insert(file->end(), rest.begin(), rest.end());
        }
    }
};

const Movies& movies()
{
    static const Movies m;
    return m;
}

void readWhole(const Bytes& file)
{
    gameswf::smart_ptr<gameswf::movie_def_impl> m(new gameswf::movie_def_impl(nullptr));
    m->read(gameswf::swf_file::open_memory_copy(file.data(), int(file.size())));
    m->wait_for_frame(1 << 30);
    benchmark::DoNotOptimize(m->loaded_frame_count());
}

void BM_ZlibInflate(benchmark::State& state)
{
    const Bytes& cws = movies().cws;
    Bytes out(movies().inflated);
    for (auto _ : state) {
        uLongf size = uLongf(out.size());
        uncompress(out.data(), &size, cws.data() + 8, uLong(cws.size() - 8));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(movies().inflated));
    state.counters["movie_MB"] = double(movies().inflated) / 1e6;
}
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TagStream(benchmark::State& state)
{
    const Bytes& file = state.range(0) ? movies().cws : movies().fws;
    gameswf::clear_tag_loaders();
    for (auto _ : state) {
        readWhole(file);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(movies().inflated));
    state.SetLabel(state.range(0) ? "CWS" : "FWS");
}
BENCHMARK(BM_TagStream)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeParse(benchmark::State& state)
{
    const Bytes& file = state.range(0) ? movies().cws : movies().fws;
    gameswf::register_standard_tag_loaders();
    for (auto _ : state) {
        readWhole(file);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(movies().inflated));
    state.SetLabel(state.range(0) ? "CWS" : "FWS");
}
BENCHMARK(BM_WholeParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemoryAfterLoad(benchmark::State& state)
{
    const Bytes& file = state.range(0) ? movies().cws : movies().fws;
    gameswf::register_standard_tag_loaders();
    int64_t held = 0;
    for (auto _ : state) {
        const int64_t before = parse_bench_heap::g_live.load();
        gameswf::smart_ptr<gameswf::movie_def_impl> m(new gameswf::movie_def_impl(nullptr));
        m->read(gameswf::swf_file::open_memory_copy(file.data(), int(file.size())));
        m->wait_for_frame(1 << 30);
        m->stop_loading();
        held = parse_bench_heap::g_live.load() - before;
        benchmark::DoNotOptimize(m->loaded_frame_count());
    }
    const double base = double(movies().inflated) + double(kBitmapPixelBytes);
    state.counters["held_MB"] = double(held) / 1e6;
    state.counters["inflated_plus_pixels_MB"] = base / 1e6;
    state.counters["ratio"] = double(held) / base;
    state.SetLabel(state.range(0) ? "CWS" : "FWS");
}
BENCHMARK(BM_MemoryAfterLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainThreadWhileLoading(benchmark::State& state)
{
    gameswf::register_standard_tag_loaders();
    double worst = 0;
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        gameswf::smart_ptr<gameswf::movie_def_impl> m(new gameswf::movie_def_impl(nullptr));
        const Bytes& file = movies().cws;
        m->read(gameswf::swf_file::open_memory_copy(file.data(), int(file.size())));
        // One frame of the host every millisecond until the movie is read:
        // the load poll and what playing the loaded frames looks up.
        for (;;) {
            const auto t0 = std::chrono::steady_clock::now();
            const bool done = m->is_load_complete();
            const int loaded = m->loaded_frame_count();
            benchmark::DoNotOptimize(m->tags_of_frame(std::max(0, loaded - 1)));
            benchmark::DoNotOptimize(m->lookup_character(1 + int(frames % 2500)));
            benchmark::DoNotOptimize(m->lookup_bitmap_character(5000 + int(frames % 16)));
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
            if (done)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    state.counters["frames"] = double(frames);
    state.counters["main_ms_per_frame"] = frames ? total / double(frames) : 0.0;
    state.counters["main_ms_worst"] = worst;
}
BENCHMARK(BM_MainThreadWhileLoading)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
