#pragma once

#include "data/ClanAllianceRequests.h"
#include "data/ClanExchangeInfo.h"
#include "data/ClanRole.h"
#include "data/Limits.h"
#include "data/OppClanType.h"

// A clan as the server sends it: in the player information, the clan list and
// a clan's public information.
#define CLAN_TYPE_PROPERTIES(P)                                                              \
    P(0, "id", int32_t, id, Id)                                                               \
    P(1, "title", std::string, title, Title)                                                  \
    P(2, "createTime", double, createTime, CreateTime)                                        \
    P(3, "level", int32_t, level, Level)                                                      \
    P(4, "kind", int32_t, kind, Kind)                                                         \
    P(5, "exp", int32_t, exp, Exp)                                                            \
    P(6, "emblemId", int32_t, emblemId, EmblemId)                                             \
    P(7, "leader", BaseUser, leader, Leader)                                                  \
    P(8, "roles", AmfMap<ClanRole>, roles, Roles)                                             \
    P(9, "members", AmfLongMap<BaseUser>, members, Members)                                   \
    P(10, "dissolveTime", double, dissolveTime, DissolveTime)                                 \
    P(11, "items", AmfMap<ItemData>, items, Items)                                            \
    P(12, "houses", AmfLongMap<UserHouse>, houses, Houses)                                    \
    P(13, "clanChestSize", int32_t, clanChestSize, ClanChestSize)                             \
    P(14, "money", Money, money, Money)                                                       \
    P(15, "clanWars", AmfLongMap<int32_t>, clanWars, ClanWars)                                \
    P(16, "clanDuels", int32_t, clanDuels, ClanDuels)                                         \
    P(18, "score", int32_t, score, Score)                                                     \
    P(20, "clanAllianceId", std::string, clanAllianceId, ClanAllianceId)                      \
    P(21, "clanAllianceAssault", bool, clanAllianceAssault, ClanAllianceAssault)              \
    P(22, "clanAllianceRequests", ClanAllianceRequests, clanAllianceRequests, ClanAllianceRequests) \
    P(23, "clanAllianceEnterTime", double, clanAllianceEnterTime, ClanAllianceEnterTime)      \
    P(24, "alliance", AmfLongMap<Alliancer>, alliance, Alliance)                              \
    P(25, "clanWarStartTime", double, clanWarStartTime, ClanWarStartTime)                     \
    P(26, "clanWarFinishTime", double, clanWarFinishTime, ClanWarFinishTime)                  \
    P(27, "instanceAttrs", AmfMap<double>, instanceAttrs, InstanceAttrs)                      \
    P(28, "areaFarmPoints", AmfLongMap<HeroFarmPoint>, areaFarmPoints, AreaFarmPoints)        \
    P(29, "farmPoints", AmfLongMap<HeroFarmPoint>, farmPoints, FarmPoints)                    \
    P(30, "leaderVoteStarted", bool, leaderVoteStarted, LeaderVoteStarted)                    \
    P(31, "leaderVoteStartTime", double, leaderVoteStartTime, LeaderVoteStartTime)            \
    P(32, "fashionId", int32_t, fashionId, FashionId)                                         \
    P(33, "maxMemberCnt", int32_t, maxMemberCnt, MaxMemberCnt)                                \
    P(34, "memberCnt", int32_t, memberCnt, MemberCnt)                                         \
    P(35, "removeTime", double, removeTime, RemoveTime)                                       \
    P(36, "description", std::string, description, Description)                               \
    P(37, "hideClanInfo", bool, hideClanInfo, HideClanInfo)                                   \
    P(38, "limits", Limits, limits, Limits)                                                   \
    P(39, "exchangeRate", double, exchangeRate, ExchangeRate)                                 \
    P(40, "moneyExchange", ClanExchangeInfo, moneyExchange, MoneyExchange)                    \
    P(41, "clanExactions", AmfLongMap<BaseUser>, clanExactions, ClanExactions)                \
    P(42, "clanWarWanted", double, clanWarWanted, ClanWarWanted)                              \
    P(43, "declaredWar", bool, declaredWar, DeclaredWar)

// The opponent of the running war, and whether the clan's object carried
// "inWar" at all (even as null).
#define CLAN_TYPE_WAR_PROPERTIES(P)                  \
    P(17, "inWar", OppClanType, inWar, InWar)         \
    P(19, "", bool, isInWar, IsInWar)

class ClanType {
    AMF_PROPERTIES(ClanType, CLAN_TYPE_PROPERTIES)
    CLAN_TYPE_WAR_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

    static ClanType fromAmf(const core::Amf& source);

private:
    CLAN_TYPE_WAR_PROPERTIES(AMF_PROPERTY_MEMBER_)
};

inline ClanType readClanType(const core::Amf& source) { return ClanType::fromAmf(source); }
