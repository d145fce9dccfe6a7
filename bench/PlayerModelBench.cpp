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
#include "protocol/EventListReader.h"
#include "core/Base64.h"
#include "protocol/UserInfo.h"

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

// The user state applied with its queued events: a full one (2,000 items,
// 200 tasks of 5 goals, 100 farm points, 50 queues, 30 custom-data entries)
// and a partial one (level, money, ten attributes).
core::Amf fullUserState()
{
    core::Amf items = core::Amf::makeArray();
    for (int n = 0; n < 2000; ++n) {
        const std::string id = "u" + std::to_string(n);
        items[id] = obj({{"id", core::Amf(id)}, {"itemTplId", core::Amf(int32_t(300 + n % 50))},
                         {"place", obj({{"bag", core::Amf(int32_t(1 + n % 3))}})}});
    }
    core::Amf active = core::Amf::makeArray();
    for (int t = 0; t < 200; ++t) {
        core::Amf goals = core::Amf::makeArray();
        for (int g = 0; g < 5; ++g) {
            goals[std::to_string(t * 10 + g)] =
                obj({{"taskGoalId", core::Amf(int32_t(t * 10 + g))}, {"count", core::Amf(int32_t(g))}});
        }
        active[std::to_string(t)] = obj({{"taskId", core::Amf(int32_t(t))}, {"goals", goals}});
    }
    core::Amf farmPoints = core::Amf::makeArray();
    for (int n = 0; n < 100; ++n)
        farmPoints[std::to_string(n)] = obj({{"state", core::Amf(int32_t(1))}, {"seedId", core::Amf(int32_t(n))}});
    core::Amf queues = core::Amf::makeArray();
    for (int n = 0; n < 50; ++n)
        queues[std::to_string(n)] = obj({{"id", core::Amf(int32_t(n))}, {"startTime", core::Amf(5.0)}});
    core::Amf custom = core::Amf::makeArray();
    const char* keys[] = {"globalSettings", "tutorials", "beltArticles", "linkedArticles", "chatState",
                          "bottomPanelSettingsMobile"};
    for (int n = 0; n < 30; ++n) {
        const std::string key = n < 6 ? std::string(keys[n]) : "custom" + std::to_string(n);
        core::Amf value = obj({{"0", core::Amf(int32_t(n))}, {"flag", core::Amf(true)}, {"name", core::Amf(key)}});
        custom[key] = core::Amf(encodeBase64(value.encodeToBytes()));
    }
    return obj({{"evt", core::Amf("userInfo")},
                {"userState", core::Amf(true)},
                {"level", core::Amf(int32_t(20))},
                {"money", obj({{"1", core::Amf(int32_t(1000))}, {"2", core::Amf(int32_t(50))}})},
                {"items", items},
                {"tasks", obj({{"active", active}})},
                {"farmPoints", farmPoints},
                {"queueList", queues},
                {"customData", custom}});
}

void BM_FullUserState(benchmark::State& state)
{
    const auto info = std::make_shared<UserInfo>(fullUserState());
    Model* model = Model::instance();
    UserVO& user = World::instance().getUser();
    for (auto _ : state) {
        user.applyUserState(info);
        model->dispatchQueuedEvents();
    }
    benchmark::DoNotOptimize(user.bag.items.size());
}
BENCHMARK(BM_FullUserState)->Unit(benchmark::kMillisecond);

void BM_PartialUserState(benchmark::State& state)
{
    core::Amf attrs = core::Amf::makeArray();
    for (int n = 0; n < 10; ++n)
        attrs["attr" + std::to_string(n)] = core::Amf(int32_t(n));
    const auto info = std::make_shared<UserInfo>(
        obj({{"evt", core::Amf("userInfo")},
             {"level", core::Amf(int32_t(21))},
             {"money", obj({{"1", core::Amf(int32_t(1200))}, {"2", core::Amf(int32_t(50))}})},
             {"attrs", attrs}}));
    Model* model = Model::instance();
    UserVO& user = World::instance().getUser();
    for (auto _ : state) {
        user.applyUserState(info);
        model->dispatchQueuedEvents();
    }
    benchmark::DoNotOptimize(user.level);
}
BENCHMARK(BM_PartialUserState);

} // namespace playermodelbench
