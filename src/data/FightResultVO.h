#pragma once

#include "data/Injury.h"

using InjuryMap = AmfLongMap<Injury>;
using AwardTextMap = AmfLongMap<std::string>;

// The outcome of one fight for the player. Every property but
// damagedItemsById comes from the member of its name.
#define FIGHT_RESULT_PROPERTIES(P)                                               \
    P(0, "fightId", std::string, fightId, FightId)                                \
    P(1, "nextFightId", std::string, nextFightId, NextFightId)                    \
    P(2, "fightTitle", std::string, fightTitle, FightTitle)                       \
    P(3, "finish", bool, finish, Finish)                                          \
    P(4, "areaId", int32_t, areaId, AreaId)                                       \
    P(5, "pvp", bool, pvp, Pvp)                                                   \
    P(6, "interracialPvp", bool, interracialPvp, InterracialPvp)                  \
    P(7, "winnerTeam", int32_t, winnerTeam, WinnerTeam)                           \
    P(8, "dmg", int32_t, dmg, Dmg)                                                \
    P(9, "team", int32_t, team, Team)                                             \
    P(10, "restoreHp", bool, restoreHp, RestoreHp)                                \
    P(11, "killCnt", int32_t, killCnt, KillCnt)                                   \
    P(12, "deathCnt", int32_t, deathCnt, DeathCnt)                                \
    P(13, "exp", int32_t, exp, Exp)                                               \
    P(14, "honor", int32_t, honor, Honor)                                         \
    P(15, "honor2", int32_t, honor2, Honor2)                                      \
    P(16, "money", int32_t, money, Money)                                         \
    P(17, "decMoney", bool, decMoney, DecMoney)                                   \
    P(18, "resurrected", bool, resurrected, Resurrected)                          \
    P(19, "eliminatedBots", AmfLongMap<int32_t>, eliminatedBots, EliminatedBots)  \
    P(20, "damagedItems", AmfMap<int32_t>, damagedItems, DamagedItems)            \
    P(22, "awards", AwardTextMap, awards, Awards)                                 \
    P(23, "attrs", AmfMap<int32_t>, attrs, Attrs)                                 \
    P(24, "dropItems", AmfMap<int32_t>, dropItems, DropItems)                     \
    P(25, "partyItems", AmfMap<int32_t>, partyItems, PartyItems)                  \
    P(26, "injuries", InjuryMap, injuries, Injuries)                              \
    P(27, "appliedInjuries", InjuryMap, appliedInjuries, AppliedInjuries)         \
    P(28, "skinnerProducts", AmfLongMap<int32_t>, skinnerProducts, SkinnerProducts) \
    P(29, "skinnerProductsTime", double, skinnerProductsTime, SkinnerProductsTime) \
    P(30, "toolItemId", std::string, toolItemId, ToolItemId)

class FightResultVO {
    AMF_PROPERTY_CLASS(FightResultVO, FIGHT_RESULT_PROPERTIES)

    // Property 21: no member carries it; the fight results window fills it
    // beside damagedItems.
    const AmfLongMap<int32_t>& getDamagedItemsById() const { return damagedItemsById_; }
    void setDamagedItemsById(const AmfLongMap<int32_t>& v) { damagedItemsById_ = v; }

private:
    AmfLongMap<int32_t> damagedItemsById_;
};

inline FightResultVO readFightResultVO(const core::Amf& source) { return FightResultVO::fromAmf(source); }
