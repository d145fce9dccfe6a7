// Applying a 100-event pack of item, buff, location item, dragon and unknown
// events to the player model through Model's server event, as every server
// message does; one frame's tick of the model's timers.

#include "core/Amf.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/SeaportSettings.h"
#include "data/World.h"
#include "features/items/ExpirableItemsManager.h"
#include "network/VeskuServer.h"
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

// Hands each event of the pack to the player model as the game client does;
// the queued events are delivered outside the timing.
void applyPack(benchmark::State& state, const std::shared_ptr<BaseEvent::List>& events)
{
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

void BM_ApplyServerEventPack(benchmark::State& state) { applyPack(state, pack()); }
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

// ---- Docks and ships: the dock's share of the clan, social and dock pack.
// One dock record with four ships, then ship states (half of them arrivals),
// ship records, mounted items and their removal, detections and
// disappearances, invitations and their expiry, ship buffs and dock states,
// in the proportions the server sends them.
void appendDockEvents(core::Amf& events, int count)
{
    core::Amf ships = core::Amf::makeArray();
    for (int n = 0; n < 4; ++n)
        ships.push_back(obj({{"id", core::Amf("ship" + std::to_string(n))}, {"shipTplId", core::Amf(int32_t(1))},
                             {"dockId", core::Amf(int32_t(3))}, {"state", core::Amf(int32_t(1))},
                             {"buffs", obj({{"0", obj({{"id", core::Amf(int32_t(n))}, {"itemTplId", core::Amf(40)}})}})}}));
    events.push_back(obj({{"evt", "dockInfo"}, {"id", core::Amf(int32_t(3))}, {"dockTplId", core::Amf(int32_t(1))},
                          {"ships", ships}}));
    for (int n = 1; n < count; ++n) {
        const core::Amf ship("ship" + std::to_string(n % 4));
        switch (n % 11) {
        case 0:
            events.push_back(obj({{"evt", "shipStateChanged"}, {"id", ship}, {"state", core::Amf(int32_t(n % 2))},
                                  {"stateFinish", core::Amf(2000.0)}}));
            break;
        case 1:
            events.push_back(obj({{"evt", "shipInfo"}, {"id", ship}, {"shipTplId", core::Amf(int32_t(1))},
                                  {"title", core::Amf("Gull")}, {"state", core::Amf(int32_t(1))}}));
            break;
        case 2:
            events.push_back(obj({{"evt", "shipItemInfo"}, {"shipId", ship}, {"id", core::Amf("mast" + std::to_string(n))},
                                  {"itemTplId", core::Amf(int32_t(30))}, {"place", obj({{"slots", core::Amf(int32_t(1))}})}}));
            break;
        case 3:
            events.push_back(obj({{"evt", "shipItemDrop"}, {"shipId", ship}, {"id", core::Amf("mast" + std::to_string(n - 1))}}));
            break;
        case 4:
            events.push_back(obj({{"evt", "shipsDetected"},
                                  {"ships", obj({{"12", obj({{"id", core::Amf(int32_t(12))}, {"kind", core::Amf(int32_t(1))}})},
                                                 {"15", obj({{"id", core::Amf(int32_t(15))}})}})}}));
            break;
        case 5:
            events.push_back(obj({{"evt", "shipsDisappeared"}, {"ids", obj({{"12", core::Amf(int32_t(1))}})}}));
            break;
        case 6:
            events.push_back(obj({{"evt", "shipInvite"}, {"shipId", ship}, {"areaId", core::Amf(int32_t(7))},
                                  {"title", core::Amf("Gull")}}));
            break;
        case 7:
            events.push_back(obj({{"evt", "shipInviteExpired"}, {"shipId", ship}, {"title", core::Amf("Gull")}}));
            break;
        case 8:
            events.push_back(obj({{"evt", "addShipBuff"}, {"shipId", ship}, {"id", core::Amf(int32_t(50 + n))},
                                  {"itemTplId", core::Amf(int32_t(40))}}));
            break;
        case 9:
            events.push_back(obj({{"evt", "dropShipBuff"}, {"shipId", ship}, {"id", core::Amf(int32_t(49 + n))}}));
            break;
        default:
            events.push_back(obj({{"evt", "dockStateChanged"}, {"id", core::Amf(int32_t(3))}, {"state", core::Amf(int32_t(n % 3))},
                                  {"parkedShipId", ship}}));
            break;
        }
    }
}

void withSeaportStates()
{
    World::instance().setSeaportSettings(readSeaportSettings(
        obj({{"shipStates", obj({{"Idle", core::Amf(int32_t(0))}, {"Sailing", core::Amf(int32_t(1))}})},
             {"dockStates", obj({{"Idle", core::Amf(int32_t(0))}, {"Busy", core::Amf(int32_t(2))}})}})));
}

// The dock's 34 events of the 100-event clan, social and dock pack.
void BM_ApplyDockEventsOfThePack(benchmark::State& state)
{
    withSeaportStates();
    core::Amf events = core::Amf::makeArray();
    appendDockEvents(events, 34);
    applyPack(state, readEventList(events, 0.0));
}
BENCHMARK(BM_ApplyDockEventsOfThePack);

// A pack of 100 dock events alone, the dock's worst case.
void BM_ApplyHundredDockEvents(benchmark::State& state)
{
    withSeaportStates();
    core::Amf events = core::Amf::makeArray();
    appendDockEvents(events, 100);
    applyPack(state, readEventList(events, 0.0));
}
BENCHMARK(BM_ApplyHundredDockEvents);

} // namespace playermodelbench
