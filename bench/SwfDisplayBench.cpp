// Display lists of the SWF player: drawing a tree of 1,000 display objects
// in three levels (10 x 10 x 10, every tenth entry a clip layer) through a
// counting render handler, and the placement churn of a timeline that
// replaces and removes its children every frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "swf/character_def.h"
#include "swf/display/character.h"
#include "swf/display/display_list.h"
#include "swf/display/generic_character.h"
#include "swf/render_handler.h"
#include "swf/script/player.h"

namespace {

using namespace gameswf;

class CountingDefinition : public character_def {
public:
    explicit CountingDefinition(player* p) : character_def(p) {}
    void draw_instance(character*) override { ++draws; }
    long draws = 0;
};

class CountingHandler : public render_handler {
public:
    void begin_mask() override { ++masks; }
    void end_mask() override { ++masks; }
    void clear_masks() override { ++masks; }
    long masks = 0;
};

// A container that draws its own list, as a movie clip does.
class Container : public character {
public:
    Container(player* p, character* parent) : character(p, parent, 1) {}
    void display() override { children.display(); }
    void clear_display_list() override { children.clear(); }
    display_list children;
};

void fillLevel(player* p, character_def* def, Container* parent, int level)
{
    for (int i = 0; i < 10; ++i) {
        smart_ptr<character> child;
        if (level < 2) {
            smart_ptr<Container> c = new Container(p, parent);
            fillLevel(p, def, c.get(), level + 1);
            child = c.get();
        } else {
            child = new generic_character(def, p, parent, 2);
        }
        const uint16_t clipDepth = i % 10 == 0 ? uint16_t(i + 3) : 0;
        parent->children.add_display_object(child, i + 1, false, cxform(), matrix(), 0, clipDepth, 0);
    }
}

void BM_DisplayTreeOf1000(benchmark::State& state)
{
    smart_ptr<player> p = new player();
    smart_ptr<CountingDefinition> def = new CountingDefinition(p.get());
    smart_ptr<Container> top = new Container(p.get(), nullptr);
    fillLevel(p.get(), def.get(), top.get(), 0);
    CountingHandler handler;
    render_handler* previous = s_render_handler;
    s_render_handler = &handler;
    for (auto _ : state) {
        top->display();
    }
    s_render_handler = previous;
    state.counters["draws/frame"] = double(def->draws) / double(state.iterations());
    state.counters["mask calls/frame"] = double(handler.masks) / double(state.iterations());
}
BENCHMARK(BM_DisplayTreeOf1000);

void BM_ReplaceAndRemoveChurn(benchmark::State& state)
{
    smart_ptr<player> p = new player();
    smart_ptr<CountingDefinition> def = new CountingDefinition(p.get());
    smart_ptr<Container> top = new Container(p.get(), nullptr);
    std::vector<smart_ptr<character>> pool;
    for (int i = 0; i < 200; ++i) {
        pool.push_back(new generic_character(def.get(), p.get(), top.get(), 2));
    }
    std::vector<smart_ptr<character>> snapshot;
    for (auto _ : state) {
        // Every frame: put 100 objects back at their depths (replacing), walk
        // a snapshot as the frame advance does, remove half of them again.
        for (int i = 0; i < 100; ++i) {
            top->children.add_display_object(pool[size_t((i * 7) % 200)], i + 1, true, cxform(), matrix(), 0, 0,
                                             0);
        }
        top->children.snapshot(&snapshot);
        benchmark::DoNotOptimize(snapshot.data());
        for (int i = 0; i < 100; i += 2) {
            top->children.remove_display_object(i + 1, -1);
        }
    }
    top->children.clear();
}
BENCHMARK(BM_ReplaceAndRemoveChurn);

}  // namespace
