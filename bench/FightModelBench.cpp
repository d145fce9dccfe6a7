// The fight model: a whole fight state of 200 fighters with 20 effects and
// 50 spell sources each; a partial fighter update bringing 30 effects; the
// availability test of 40 spells with restriction formulas.

#include "core/Amf.h"
#include "data/AmfMap.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "protocol/BaseEvent.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace fightmodelbench {

core::Amf obj(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}

core::Amf effects(int count, int firstId)
{
    core::Amf list = core::Amf::makeArray();
    for (int e = 0; e < count; ++e)
        list.push_back(obj({{"id", firstId + e}, {"itemTplId", 100 + e}, {"immuns", e % 3}, {"dropRound", 4}}));
    return list;
}

core::Amf fighter(int32_t id)
{
    core::Amf spells = core::Amf::makeArray();
    core::Amf sources = core::Amf::makeArray();
    for (int s = 0; s < 50; ++s)
        sources["k" + std::to_string(s)] = obj({{"srcType", 1}, {"cnt", 3}, {"itemTplId", 300 + s}});
    spells["1"] = sources;
    return obj({{"id", id},
                {"team", 1 + id % 2},
                {"hp", 90},
                {"maxHp", 100},
                {"nick", "fighter" + std::to_string(id)},
                {"effects", effects(20, 1)},
                {"spells", spells}});
}

core::Amf fightState()
{
    core::Amf list = core::Amf::makeArray();
    for (int32_t i = 1; i <= 200; ++i)
        list.push_back(fighter(i));
    core::Amf self = fighter(1);
    self["pairState"] = obj({{"active", true}, {"opp", obj({{"id", 2}})}});
    return obj({{"id", "bench"}, {"persList", list}, {"persSelf", self}});
}

void setUpConstants()
{
    AmfMap<AmfMap<int32_t>> consts;
    consts["spellSrcType"] = {{"bag", 1}, {"book", 6}};
    consts["spellTargetType"] = {{"self", 1}, {"opp", 2}};
    World::instance().setFightConst(consts);
}

void BM_ParseFightState(benchmark::State& state)
{
    setUpConstants();
    const core::Amf data = fightState();
    FightModel& model = FightModel::instance();
    for (auto _ : state) {
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
        model.parse(data);
        benchmark::DoNotOptimize(model.users.fighters.size());
    }
    model.reset();
}
BENCHMARK(BM_ParseFightState)->Unit(benchmark::kMillisecond);

void BM_ParseFighterUpdate(benchmark::State& state)
{
    auto target = FightUserVO::create(std::make_shared<BaseEvent>(fighter(7), 49));
    // Alternating lists: every update drops ten effects and adds ten.
    const std::shared_ptr<BaseEvent> events[] = {
        std::make_shared<BaseEvent>(obj({{"id", 7}, {"hp", 50}, {"effects", effects(30, 1)}}), 40),
        std::make_shared<BaseEvent>(obj({{"id", 7}, {"hp", 50}, {"effects", effects(30, 11)}}), 40),
    };
    int round = 0;
    for (auto _ : state) {
        target->parse(events[round++ % 2]);
        benchmark::DoNotOptimize(target->effects.effectsById.size());
    }
    FightModel::instance().reset();
}
BENCHMARK(BM_ParseFighterUpdate)->Unit(benchmark::kMicrosecond);

void BM_SpellAvailability(benchmark::State& state)
{
    setUpConstants();
    FightModel& model = FightModel::instance();
    model.reset();
    model.parse(fightState());
    model.active->ready = true;
    std::vector<ItemTpl> tpls;
    for (int32_t i = 0; i < 40; ++i) {
        core::Amf restrict = obj({{"func", "value.add"},
                                  {"arg.1", obj({{"func", "value.level"}})},
                                  {"arg.2", obj({{"func", "value.const"}, {"arg.1", i}})}});
        tpls.push_back(ItemTpl::fromAmf(obj({{"id", 300 + i}, {"spellTargetType", 2}, {"spellRestrict", restrict}})));
    }
    for (auto _ : state) {
        int available = 0;
        for (int32_t i = 0; i < 40; ++i)
            available += model.isSpellAvailable("k" + std::to_string(i), &tpls[size_t(i)], "bag", true) ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
    model.reset();
}
BENCHMARK(BM_SpellAvailability)->Unit(benchmark::kMicrosecond);

} // namespace fightmodelbench
