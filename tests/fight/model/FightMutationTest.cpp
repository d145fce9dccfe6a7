#include "FightModelFixture.h"

#include <cmath>
#include <limits>
#include <random>

namespace fightmodeltest {

// Seeded changes of a fight state: values replaced by values of other kinds,
// keys removed, records nested or multiplied.
class StateMutator {
public:
    explicit StateMutator(uint32_t seed) : rng_(seed) {}

    Amf randomValue(int depth)
    {
        switch (pick(12)) {
        case 0: return Amf();
        case 1: return Amf(bool(pick(2)));
        case 2: return Amf(int32_t(pick(7)) - 2);
        case 3: return Amf(std::numeric_limits<int32_t>::max());
        case 4: return Amf(std::numeric_limits<int32_t>::min());
        case 5: return Amf(std::numeric_limits<double>::quiet_NaN());
        case 6: return Amf(pick(2) ? 1e300 : -1e300);
        case 7: return Amf(std::to_string(int(pick(5))) + "x");
        case 8: return Amf("99999999999999999999");
        case 9: {
            Amf a = Amf::makeArray();
            const int n = depth > 2 ? 0 : int(pick(4));
            for (int i = 0; i < n; ++i)
                a.push_back(randomValue(depth + 1));
            return a;
        }
        default: {
            static const char* const keys[] = {"id", "team", "dead", "hp", "maxHp", "state", "opp", "mount",
                                               "effects", "spells", "pairState", "persId", "type", "immuns"};
            Amf o = Amf::makeArray();
            const int n = depth > 2 ? 0 : int(pick(4));
            for (int i = 0; i < n; ++i)
                o[keys[pick(14)]] = randomValue(depth + 1);
            return o;
        }
        }
    }

    // Changes a few places of the value, walking down at random.
    void mutate(Amf& value, int steps)
    {
        for (int i = 0; i < steps; ++i)
            mutateOnce(value, 0);
    }

    uint32_t pick(uint32_t n) { return n == 0 ? 0 : uint32_t(rng_() % n); }

private:
    void mutateOnce(Amf& value, int depth)
    {
        if (!value.isArray() || depth > 6 || pick(4) == 0) {
            value = randomValue(depth);
            return;
        }
        auto& members = value.members();
        auto& dense = value.dense();
        const size_t total = members.size() + dense.size();
        if (total == 0) {
            value["id"] = randomValue(depth + 1);
            return;
        }
        size_t at = pick(uint32_t(total));
        if (at < dense.size()) {
            if (pick(8) == 0) {
                dense.push_back(dense[at]);
                return;
            }
            mutateOnce(dense[at], depth + 1);
            return;
        }
        at -= dense.size();
        auto it = members.begin();
        std::advance(it, at);
        switch (pick(6)) {
        case 0: members.erase(it); return;
        case 1: value[it->first + "2"] = it->second; return;
        default: mutateOnce(it->second, depth + 1); return;
        }
    }

    std::mt19937 rng_;
};

Amf mutationBaseState()
{
    Amf persList = Amf::makeArray();
    for (int32_t i = 1; i <= 6; ++i) {
        persList.push_back(obj({{"id", i},
                                {"team", 1 + i % 2},
                                {"hp", 50},
                                {"maxHp", 100},
                                {"pairState", obj({{"opp", obj({{"id", i % 6 + 1}, {"team", 1 + (i + 1) % 2}})}})},
                                {"effects", list({obj({{"id", 1}, {"type", "stuns"}, {"immuns", 2}}),
                                                  obj({{"id", 2}, {"type", "mounts"}})})},
                                {"mount", obj({{"id", 3}, {"weapon", true}, {"hp", 10}})},
                                {"dragonform", obj({{"botTplId", 4}})},
                                {"spellUsedCnt", obj({{"5", 1}})}}));
    }
    return obj({{"id", "m"},
                {"vars", obj({{"tournament", 1}})},
                {"persList", persList},
                {"dragon", obj({{"id", 20}, {"team", 1}, {"ownerId", 1}})},
                {"persDragon", obj({{"id", 21}, {"team", 1}, {"pairState", obj({{"opp", obj({{"id", 2}})}})}})},
                {"persSelf", obj({{"id", 1},
                                  {"team", 1},
                                  {"spells", obj({{"1", obj({{"k", obj({{"cnt", 2}})}})}})},
                                  {"spellCd", obj({{"10", 2}})},
                                  {"pairState", obj({{"active", true},
                                                     {"opp", obj({{"id", 2}})},
                                                     {"obs", obj({{"id", 3}})},
                                                     {"trg", list({obj({{"team", 2}, {"persId", 4}})})}})}})}});
}

// The counters of the list equal the listed fighters of each team.
::testing::AssertionResult countersMatch(const FightUsers& users)
{
    std::map<int32_t, int32_t> teams, dead;
    for (const auto& entry : users.fighters) {
        if (!entry.second)
            return ::testing::AssertionFailure() << "null fighter " << entry.first;
        if (entry.second->id != entry.first)
            return ::testing::AssertionFailure() << "fighter " << entry.second->id << " under " << entry.first;
        ++teams[entry.second->team];
        if (entry.second->dead != 0)
            ++dead[entry.second->team];
    }
    for (const auto& entry : users.teamCounts) {
        if (entry.second != teams[entry.first])
            return ::testing::AssertionFailure() << "team " << entry.first << ": " << entry.second << " counted, "
                                                 << teams[entry.first] << " listed";
    }
    for (const auto& entry : users.deadCounts) {
        if (entry.second != dead[entry.first])
            return ::testing::AssertionFailure() << "dead of team " << entry.first << ": " << entry.second
                                                 << " counted, " << dead[entry.first] << " listed";
    }
    for (const auto& entry : teams) {
        if (users.teamCount(entry.first) != entry.second)
            return ::testing::AssertionFailure() << "team " << entry.first << " not counted";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(FightModelTest, MutatedFightStatesAndFighterRecordsKeepTheCounters)
{
    FightModel& model = FightModel::instance();
    StateMutator mutator(20261218);
    const Amf base = mutationBaseState();
    static const int32_t codes[] = {10, 29, 31, 34, 35, 36, 40, 47, 49, 61, 145, 150};
    for (int round = 0; round < 2000; ++round) {
        if (round % 50 == 0)
            model.reset();
        Amf state = base;
        mutator.mutate(state, 1 + int(mutator.pick(6)));
        model.parse(state);
        ASSERT_TRUE(countersMatch(model.users)) << "state " << round << ": " << state.logText(400);

        Amf record = state.find("persList") && (*state.find("persList")).isArray()
                         && !(*state.find("persList")).dense().empty()
                         ? (*state.find("persList")).dense()[mutator.pick(uint32_t((*state.find("persList")).dense().size()))]
                         : mutator.randomValue(0);
        mutator.mutate(record, 1 + int(mutator.pick(4)));
        model.users.update(event(record, codes[mutator.pick(12)], double(mutator.pick(3)), int32_t(mutator.pick(3))));
        ASSERT_TRUE(countersMatch(model.users)) << "record " << round << ": " << record.logText(400);
        // The operations the commands run on what the state left.
        model.applyPairState();
        model.applyTargets();
        if (model.active)
            model.active->dropEffects({event(obj({{"id", 1}}), 61)}, false);
        ASSERT_TRUE(countersMatch(model.users)) << "after the pair " << round;
    }
}

} // namespace fightmodeltest
