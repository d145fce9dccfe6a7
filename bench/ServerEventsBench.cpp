// Turning a reply with 100 mixed server events into event objects, as the
// reply hand-off does for every message.

#include "protocol/CommandReplyFactory.h"
#include "protocol/EventListReader.h"

#include <benchmark/benchmark.h>

namespace servereventsbench {

core::Amf obj(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

core::Amf player(int n)
{
    return obj({{"id", core::Amf(int32_t(1000 + n))}, {"nick", core::Amf("player" + std::to_string(n))},
                {"level", core::Amf(int32_t(12))}, {"rank", core::Amf(int32_t(3))},
                {"clan", obj({{"id", core::Amf(int32_t(7))}, {"title", "Стражи"}})}});
}

// Ten kinds, ten of each: plain fight events, item updates, chat, farm points,
// clan members, trades, dice rolls, partial player information, buffs and
// nested lists.
core::Amf reply()
{
    core::Amf events = core::Amf::makeArray();
    for (int n = 0; n < 10; ++n) {
        events.push_back(obj({{"evt", "damage"}, {"uid", core::Amf(int32_t(n))}, {"dmg", core::Amf(int32_t(40))}}));
        events.push_back(obj({{"evt", "itemInfo"}, {"id", core::Amf("it" + std::to_string(n))},
                              {"itemTplId", core::Amf(int32_t(300 + n))}, {"slot", core::Amf(int32_t(2))},
                              {"durability", core::Amf(int32_t(50))}, {"createTime", core::Amf(1.7e9)}}));
        events.push_back(obj({{"evt", "chatMessage"}, {"msg", "Привет всем на площади"}, {"msgTime", core::Amf(1.7e9)},
                              {"from", player(n)}, {"channel", core::Amf(int32_t(1))}}));
        events.push_back(obj({{"evt", "farmPointUpdated"}, {"id", core::Amf(int32_t(n))}, {"state", core::Amf(int32_t(2))},
                              {"seedId", core::Amf(int32_t(5))}, {"owner", player(n)},
                              {"products", obj({{"4", core::Amf(int32_t(2))}, {"9", core::Amf(int32_t(1))}})}}));
        events.push_back(obj({{"evt", "clanMemberOnline"}, {"nick", "m"}, {"areaId", core::Amf(int32_t(11))},
                              {"clanId", core::Amf(int32_t(7))}}));
        events.push_back(obj({{"evt", "tradeInfo"}, {"money", core::Amf(int32_t(10))}, {"ready", core::Amf(true)},
                              {"opp", obj({{"user", player(n)}, {"money", core::Amf(int32_t(3))}})}}));
        events.push_back(obj({{"evt", "diceRollInfo"}, {"nick", "d"},
                              {"roll", core::Amf{core::Amf(int32_t(3)), core::Amf(int32_t(5))}},
                              {"score", core::Amf(int32_t(8))}}));
        events.push_back(obj({{"evt", "userInfo"}, {"hpT0", core::Amf(1.7e9)}, {"hpT1", core::Amf(1.7e9 + 60)},
                              {"exp", core::Amf(int32_t(12345))}, {"money", obj({{"1", core::Amf(int32_t(500))}})},
                              {"attrs", obj({{"str", core::Amf(int32_t(10))}, {"agi", core::Amf(int32_t(12))}})}}));
        events.push_back(obj({{"evt", "addBuff"}, {"id", core::Amf(int32_t(n))}, {"itemTplId", core::Amf(int32_t(77))},
                              {"expireTime", core::Amf(1.7e9)}}));
        events.push_back(obj({{"evt", "fightInfo"}, {"fightId", "f1"},
                              {"events", core::Amf{obj({{"evt", "newRound"}}), obj({{"evt", "mana"}})}}}));
    }
    return obj({{"seq", core::Amf(int32_t(42))}, {"time", core::Amf(1.7e9)}, {"status", core::Amf(true)},
                {"events", events}});
}

void BM_ReplyWith100MixedEvents(benchmark::State& state)
{
    const core::Amf message = reply();
    for (auto _ : state) {
        std::shared_ptr<BaseEvent> r = createCommandReply("useItem", message);
        r->events = readEventList(message["events"], 1.7e9);
        if (r->events->size() != 100)
            state.SkipWithError("unexpected event count");
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ReplyWith100MixedEvents)->Unit(benchmark::kMicrosecond);

} // namespace servereventsbench

namespace servereventsbench {

// The share of the reply object itself: it keeps a copy of the whole message.
void BM_ReplyObjectOnly(benchmark::State& state)
{
    const core::Amf message = reply();
    for (auto _ : state) {
        std::shared_ptr<BaseEvent> r = createCommandReply("useItem", message);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ReplyObjectOnly)->Unit(benchmark::kMicrosecond);

} // namespace servereventsbench
