#pragma once

#include "data/Alliancer.h"
#include "data/BaseUser.h"
#include "data/HeroFarmPoint.h"
#include "data/ItemData.h"
#include "data/Money.h"
#include "data/UserHouse.h"

// A clan as the opponent of a clan war.
#define OPP_CLAN_TYPE_PROPERTIES(P)                                                        \
    P(0, "id", int32_t, id, Id)                                                             \
    P(1, "title", std::string, title, Title)                                                \
    P(2, "level", int32_t, level, Level)                                                    \
    P(3, "kind", int32_t, kind, Kind)                                                       \
    P(4, "emblemId", int32_t, emblemId, EmblemId)                                           \
    P(5, "leader", BaseUser, leader, Leader)                                                \
    P(6, "members", AmfLongMap<BaseUser>, members, Members)                                 \
    P(7, "dissolveTime", double, dissolveTime, DissolveTime)                                \
    P(8, "items", AmfMap<ItemData>, items, Items)                                           \
    P(9, "houses", AmfLongMap<UserHouse>, houses, Houses)                                   \
    P(10, "clanChestSize", int32_t, clanChestSize, ClanChestSize)                           \
    P(11, "money", Money, money, Money)                                                     \
    P(12, "clanWars", AmfLongMap<int32_t>, clanWars, ClanWars)                              \
    P(13, "clanDuels", int32_t, clanDuels, ClanDuels)                                       \
    P(14, "score", int32_t, score, Score)                                                   \
    P(15, "clanAllianceId", std::string, clanAllianceId, ClanAllianceId)                    \
    P(17, "alliance", AmfLongMap<Alliancer>, alliance, Alliance)                            \
    P(18, "clanWarStartTime", double, clanWarStartTime, ClanWarStartTime)                   \
    P(19, "clanWarFinishTime", double, clanWarFinishTime, ClanWarFinishTime)                \
    P(20, "instanceAttrs", AmfMap<double>, instanceAttrs, InstanceAttrs)                    \
    P(21, "areaFarmPoints", AmfLongMap<HeroFarmPoint>, areaFarmPoints, AreaFarmPoints)      \
    P(22, "farmPoints", AmfLongMap<HeroFarmPoint>, farmPoints, FarmPoints)

// Properties that no member feeds: the opponent clan's alliance assault flag,
// and whether this record is the opponent of the player's clan in a running
// war (set by the clan reader and the player model, never by reading).
#define OPP_CLAN_TYPE_STATE_PROPERTIES(P)                                    \
    P(16, "", bool, clanAllianceAssault, ClanAllianceAssault)                 \
    P(23, "", bool, isActive, IsActive)

class OppClanType {
    AMF_PROPERTIES(OppClanType, OPP_CLAN_TYPE_PROPERTIES)
    OPP_CLAN_TYPE_STATE_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

    static OppClanType fromAmf(const core::Amf& source)
    {
        OppClanType r;
        r.readProperties(source);
        return r;
    }

    // Every property back to its default, as when the war ends.
    void clear() { *this = OppClanType(); }

private:
    OPP_CLAN_TYPE_STATE_PROPERTIES(AMF_PROPERTY_MEMBER_)
};

inline OppClanType readOppClanType(const core::Amf& source) { return OppClanType::fromAmf(source); }
