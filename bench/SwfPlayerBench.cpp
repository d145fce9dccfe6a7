// The player's cycle collection: 10,000 tracked objects of which 10 % are
// reachable from the global object (the rest in pairs that hold each other),
// and the same with 1,000,000 objects, a loading pause rather than a frame.

#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/player.h"

#include <benchmark/benchmark.h>

#include <string>

using gameswf::as_object;
using gameswf::as_value;
using gameswf::player;
using gameswf::smart_ptr;
using gameswf::swf_string;

namespace {

// Fills the player with count tracked objects; every tenth hangs off one
// holder on the global object, the others form unreachable pairs.
void trackObjects(player* p, int count)
{
    smart_ptr<as_object> holder(new as_object(p));
    p->get_global()->set_member("holder", as_value(holder.get()));
    p->register_alive(holder.get());
    smart_ptr<as_object> previous;
    for (int i = 1; i < count; ++i) {
        smart_ptr<as_object> obj(new as_object(p));
        p->register_alive(obj.get());
        if (i % 10 == 0) {
            holder->set_member(swf_string(std::to_string(i)), as_value(obj.get()));
        } else if (previous != nullptr) {
            obj->set_member("pair", as_value(previous.get()));
            previous->set_member("pair", as_value(obj.get()));
            previous = nullptr;
        } else {
            previous = obj;
        }
    }
}

void BM_CollectTrackedObjects(benchmark::State& state)
{
    const int count = int(state.range(0));
    int kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        smart_ptr<player> p(new player());
        trackObjects(p.get(), count);
        state.ResumeTiming();
        p->mark_all_garbage();
        p->collect_garbage();
        state.PauseTiming();
        kept = p->tracked_object_count();
        p = nullptr;
        state.ResumeTiming();
    }
    state.counters["kept"] = double(kept);
}
BENCHMARK(BM_CollectTrackedObjects)->Arg(10000)->Unit(benchmark::kMillisecond);
// The tracked-object limit of a player: 1,000,000 with the global object and
// the holder.
BENCHMARK(BM_CollectTrackedObjects)->Arg(999998)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
