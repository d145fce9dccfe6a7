// Applying a 100-event pack of item, buff, location item, dragon and unknown
// events to the player model through Model's server event, as every server
// message does; one frame's tick of the model's timers.

#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/World.h"
#include "features/items/ExpirableItemsManager.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "data/Reputation.h"
#include "data/ReputationRanks.h"
#include "protocol/ServerEventFactory.h"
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

// Twenty each of item information, item drops, buffs added and location
// items, ten dragon records and ten events the model does not know.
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
        if (n % 2 == 0)
            events.push_back(obj({{"evt", "dragonInfo"}, {"nick", core::Amf("Drake")}, {"trend", core::Amf(int32_t(n))},
                                  {"skills", obj({{"a", core::Amf(1.5)}, {"b", core::Amf(0.0)}})}}));
        else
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

// One frame: the tick reaching the fight results (one result waiting) and
// the expiring-item watcher walking 500 items far from their warning time.
void BM_FrameTickWithWatchedItemsAndAPendingResult(benchmark::State& state)
{
    VeskuServer::instance().serverTime = 1000.0;
    UserVO& user = World::instance().getUser();
    auto watcher = ExpirableItemsManager::create();
    for (int n = 0; n < 500; ++n) {
        ItemData item = ItemData::fromAmf(obj({{"id", core::Amf("w" + std::to_string(n))},
                                               {"itemTplId", core::Amf(int32_t(300))},
                                               {"expireTime", core::Amf(1.0e6 + n)}}));
        watcher->trackExpiringItem(&item, true);
    }
    watcher->startDelay = 0;
    FightResultVO result;
    result.setFightId("f1");
    user.fightResults.addResult(result);
    EventParams tick;
    tick["time"] = 1.0e-6f;
    for (auto _ : state) {
        Updater::instance()->dispatchEvent(Evt::Update, tick);
        watcher->clientUpdate(1.0e-6f);
    }
    benchmark::DoNotOptimize(user.fightResults.timers.size());
    user.fightResults.clear();
}
BENCHMARK(BM_FrameTickWithWatchedItemsAndAPendingResult);

// "addAttr" of 10 attributes, each the attribute of one of 20 reputations of
// 30 ranks, through Model's server event; the amounts go up and down in turn
// so that ranks are crossed both ways.
void BM_AddAttrOverReputations(benchmark::State& state)
{
    AmfLongMap<Reputation> reputations;
    AmfLongMap<ReputationRank> ranks;
    for (int32_t r = 1; r <= 20; ++r) {
        reputations[r] = Reputation::fromAmf(obj({{"id", core::Amf(r)}, {"attr", core::Amf("rep" + std::to_string(r))},
                                                  {"notRep", core::Amf(r % 3 == 0)}}));
        for (int32_t k = 0; k < 30; ++k) {
            const int32_t id = r * 100 + k;
            ranks[id] = ReputationRank::fromAmf(obj({{"id", core::Amf(id)}, {"attrValue", core::Amf(k * 10)},
                                                     {"reputationId", core::Amf(r)}}));
        }
    }
    World& world = World::instance();
    world.setReputations(reputations);
    world.setReputationRanks(ReputationRanks::fromRanks(ranks));
    world.getUser();
    std::shared_ptr<BaseEvent> events[2];
    for (int side = 0; side < 2; ++side) {
        core::Amf message = obj({{"evt", core::Amf("addAttr")}});
        for (int32_t r = 1; r <= 10; ++r)
            message["rep" + std::to_string(r * 2)] = core::Amf(side == 0 ? 15 : -15);
        events[side] = createServerEvent(message);
    }
    Model* model = Model::instance();
    int64_t applied = 0;
    for (auto _ : state) {
        EventParams params;
        params["evt"] = events[applied % 2];
        model->dispatchEvent(Evt::ServerEvent, params);
        if (++applied % 64 == 0) {
            state.PauseTiming();
            model->dispatchQueuedEvents();
            state.ResumeTiming();
        }
    }
    model->dispatchQueuedEvents();
    state.SetItemsProcessed(applied);
    world.setReputations({});
    world.setReputationRanks({});
}
BENCHMARK(BM_AddAttrOverReputations);

} // namespace playermodelbench
