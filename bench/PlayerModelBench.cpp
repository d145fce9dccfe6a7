// Applying a 100-event pack of item, buff, location item and unknown events to
// the player model through Model's server event, as every server message does.

#include "core/Amf.h"
#include "core/Model.h"
#include "data/World.h"
#include "player/UserVO.h"
#include "protocol/EventListReader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace playermodelbench {

core::Amf obj(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

// Twenty each of item information, item drops, buffs added, location items
// and events the model does not know.
std::shared_ptr<BaseEvent::List> pack()
{
    core::Amf events = core::Amf::makeArray();
    for (int n = 0; n < 20; ++n) {
        const std::string id = "it" + std::to_string(n);
        events.push_back(obj({{"evt", "itemInfo"}, {"id", core::Amf(id)}, {"itemTplId", core::Amf(int32_t(300 + n))},
                              {"durability", core::Amf(int32_t(50))}, {"place", obj({{"bag", core::Amf(int32_t(3))}})}}));
        events.push_back(obj({{"evt", "itemDrop"}, {"id", core::Amf("gone" + std::to_string(n))}}));
        events.push_back(obj({{"evt", "addBuff"}, {"id", core::Amf(int32_t(n))}, {"itemTplId", core::Amf(int32_t(40 + n))},
                              {"expireTime", core::Amf(1.7e9)}}));
        events.push_back(obj({{"evt", "areaItemInfo"}, {"id", core::Amf("area" + std::to_string(n))},
                              {"itemTplId", core::Amf(int32_t(500))}}));
        events.push_back(obj({{"evt", "notKnownHere"}, {"seq", core::Amf(int32_t(n))}}));
    }
    return readEventList(events, 0.0);
}

void BM_ApplyServerEventPack(benchmark::State& state)
{
    const auto events = pack();
    Model* model = Model::instance();
    World::instance().getUser();
    for (auto _ : state) {
        for (const auto& event : *events) {
            EventParams params;
            params["evt"] = event;
            params["pack"] = events;
            model->dispatchEvent(Evt::ServerEvent, params);
        }
        state.PauseTiming();
        model->dispatchQueuedEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(events->size()));
}
BENCHMARK(BM_ApplyServerEventPack);

} // namespace playermodelbench
