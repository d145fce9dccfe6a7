// Movie clips of the SWF player: a tree of 1,110 clips in three levels
// (10 x 10 x 10 looping four-frame leaves, each showing one shape) advanced
// and drawn frame after frame through a counting render handler, as the
// host's root does. Reports the heap allocations made per frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "swf/character_def.h"
#include "swf/display/character.h"
#include "swf/display/clip_event_handler.h"
#include "swf/display/execute_tag.h"
#include "swf/display/generic_character.h"
#include "swf/display/sprite_definition.h"
#include "swf/display/sprite_instance.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/script/player.h"
#include "swf/text/matrix.h"

namespace {

std::atomic<long> g_clipBenchAllocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    g_clipBenchAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using namespace gameswf;

class CountingShape : public character_def {
public:
    explicit CountingShape(player* p) : character_def(p) {}
    void draw_instance(character*) override { ++draws; }
    long draws = 0;
};

// The movie that holds the symbols.
class SymbolTable : public movie_definition_sub {
public:
    explicit SymbolTable(player* p) : movie_definition_sub(p) {}
    character_def* lookup_character(int id) override
    {
        return id > 0 && id <= int(symbols.size()) ? symbols[size_t(id - 1)].get() : nullptr;
    }
    std::vector<smart_ptr<character_def>> symbols;
};

// Places a symbol at a depth, moved a little on every frame.
class PlaceSymbol : public execute_tag {
public:
    PlaceSymbol(int id, int depth, float x) : m_id(id), m_depth(depth), m_x(x) {}
    void run(character* sprite) override
    {
        matrix m;
        m.m_[0][2] = m_x;
        sprite->add_display_object(m_id, swf_string(), character::clip_event_list(), m_depth, false, cxform(), m,
                                   0, 0, 0);
    }
    void run_state(character* sprite) override { run(sprite); }
    uint32_t placement_key() const override { return (uint32_t(m_depth) << 16) | uint32_t(m_id); }

private:
    int m_id;
    int m_depth;
    float m_x;
};

smart_ptr<sprite_definition> clipOf(player* p, SymbolTable* table, int childId, int children, int frames)
{
    smart_ptr<sprite_definition> def(new sprite_definition(p, table));
    def->frame_count = frames;
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < children; ++c) {
            def->append_frame_tag(new PlaceSymbol(childId, c + 1, float(f * 20)));
        }
        def->count_loaded_frame();
    }
    return def;
}

void BM_ClipTreeAdvanceAndDisplay(benchmark::State& state)
{
    install_clip_makers();
    generic_character::install_instance_maker();
    render_handler handler;
    render_handler* previous = s_render_handler;
    s_render_handler = &handler;
    {
        smart_ptr<player> p(new player);
        smart_ptr<SymbolTable> table(new SymbolTable(p.get()));
        smart_ptr<CountingShape> shape(new CountingShape(p.get()));
        table->symbols.push_back(shape.get());                                    // 1: the shape
        table->symbols.push_back(clipOf(p.get(), table.get(), 1, 1, 4).get());   // 2: leaf clip
        table->symbols.push_back(clipOf(p.get(), table.get(), 2, 10, 1).get());  // 3: middle clip
        table->symbols.push_back(clipOf(p.get(), table.get(), 3, 10, 1).get());  // 4: upper clip
        smart_ptr<sprite_definition> top = clipOf(p.get(), table.get(), 4, 10, 1);
        smart_ptr<sprite_instance> movie(new sprite_instance(p.get(), top.get(), nullptr, nullptr, -1));
        movie->run_frame_tags(0, false);
        for (int i = 0; i < 8; ++i) {
            movie->advance(true, 1.0f / 31);
            movie->display();
        }
        long frames = 0;
        const long before = g_clipBenchAllocations.load();
        for (auto _ : state) {
            movie->advance(true, 1.0f / 31);
            movie->display();
            ++frames;
        }
        const long allocations = g_clipBenchAllocations.load() - before;
        state.counters["draws_per_frame"] = frames ? double(shape->draws) / double(frames + 8) : 0.0;
        state.counters["allocations_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    }
    s_render_handler = previous;
}
BENCHMARK(BM_ClipTreeAdvanceAndDisplay)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
