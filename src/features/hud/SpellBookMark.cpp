#include "features/hud/SpellBookMark.h"

#include "data/DmgType.h"
#include "data/Spell.h"
#include "data/SpellRank.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

int32_t spellMastery(const std::vector<SpellBookInput::Rank>& ranks, double value)
{
    if (ranks.empty())
        return 0;
    int32_t mastery = ranks.front().rank;
    for (const auto& r : ranks)
        if (double(r.attr) <= value)
            mastery = r.rank;
    return mastery;
}

int32_t findLearnableSpell(const SpellBookInput& in)
{
    if (in.learned.empty())
        return 0;
    const std::unordered_set<int32_t> learned(in.learned.begin(), in.learned.end());
    std::unordered_map<int32_t, int32_t> levelOfRank;
    for (const auto& r : in.ranks)
        levelOfRank.emplace(r.rank, r.level);
    // The highest learned rank per line (first spell id).
    std::unordered_map<int32_t, int32_t> topLearnedRank;
    for (int32_t id : in.learned) {
        const auto it = in.spells.find(id);
        if (it == in.spells.end())
            continue;
        auto& top = topLearnedRank.emplace(it->second.firstSpellId, it->second.rank).first->second;
        top = std::max(top, it->second.rank);
    }
    std::unordered_map<int32_t, int32_t> masteryBySchool;
    auto mastery = [&](int32_t school) {
        const auto found = masteryBySchool.find(school);
        if (found != masteryBySchool.end())
            return found->second;
        const auto v = in.schoolValues.find(school);
        const int32_t m = spellMastery(in.ranks, v == in.schoolValues.end() ? 0.0 : v->second);
        masteryBySchool.emplace(school, m);
        return m;
    };
    auto rankReached = [&](int32_t rank) {
        const auto it = levelOfRank.find(rank);
        return it != levelOfRank.end() && it->second <= in.level;
    };
    for (const auto& [id, spell] : in.spells) {
        if (in.schoolValues.find(spell.dmgType) == in.schoolValues.end())
            continue;
        const auto first = in.spells.find(spell.firstSpellId);
        if (first == in.spells.end())
            continue;
        const SpellBookInput::Spell& f = first->second;
        const auto top = topLearnedRank.find(f.id);
        const bool started = learned.count(f.id) != 0 || (top != topLearnedRank.end() && top->second > f.rank);
        if (!started) {
            if (rankReached(f.rank))
                return f.id;
            continue;
        }
        if (learned.count(id) == 0)
            continue;
        const auto next = in.spells.find(spell.nextSpellId);
        if (next == in.spells.end() || learned.count(next->first) != 0)
            continue;
        if (mastery(spell.dmgType) >= next->second.rank && rankReached(next->second.rank))
            return next->first;
    }
    return 0;
}

bool findLearnableSpell(const UserVO& user)
{
    if (user.book.empty())
        return false;
    const World& world = World::instance();
    SpellBookInput in;
    in.level = user.level;
    in.learned = user.book;
    for (const auto& [key, rank] : world.getSpellRanks())
        in.ranks.push_back({rank.rank(), rank.attr(), rank.level()});
    std::stable_sort(in.ranks.begin(), in.ranks.end(),
                     [](const SpellBookInput::Rank& a, const SpellBookInput::Rank& b) { return a.rank < b.rank; });
    for (const auto& [key, type] : world.getDmgTypes()) {
        if ((type.trends() & user.trend) == 0 || type.attr().empty())
            continue;
        const double v = user.getAttr(type.attr());
        in.schoolValues[type.code()] = std::isnan(v) ? 0.0 : v;
    }
    for (const auto& [key, spell] : world.getSpells()) {
        if (in.schoolValues.count(spell.dmgType()) == 0)
            continue;
        in.spells[spell.id()] = {spell.id(), spell.dmgType(), spell.firstSpellId(), spell.nextSpellId(),
                                 spell.rank()};
    }
    return findLearnableSpell(in) != 0;
}
