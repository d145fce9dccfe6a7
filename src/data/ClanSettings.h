#pragma once

#include "data/AmfRecord.h"

// The clan game constants (static table "clanSettings", one record).
#define CLAN_SETTINGS_FIELDS(F)                                                        \
    F(0, "registerPrice", int32_t, registerPrice)                                      \
    F(1, "registerItems", AmfLongMap<int32_t>, registerItems)                          \
    F(2, "registrationDescr", std::string, registrationDescr)                          \
    F(3, "registerActCode", int32_t, registerActCode)                                  \
    F(4, "joinCost", double, joinCost)                                                 \
    F(5, "minLevel", int32_t, minLevel)                                                \
    F(6, "levelCap", int32_t, levelCap)                                                \
    F(7, "guardiansId", int32_t, guardiansId)                                          \
    F(8, "guardiansIds", AmfLongMap<int32_t>, guardiansIds)                            \
    F(9, "minClanLevelWhenClanHallEnables", int32_t, minClanLevelWhenClanHallEnables)  \
    F(10, "allianceMinLevel", int32_t, allianceMinLevel)                               \
    F(11, "taxAmount", int32_t, taxAmount)                                             \
    F(12, "taxInterval", double, taxInterval)                                          \
    F(13, "clanHallAreaTplId", int32_t, clanHallAreaTplId)                             \
    F(14, "clanAllianceMaxMemberCnt", int32_t, clanAllianceMaxMemberCnt)               \
    F(15, "mainHouseId", int32_t, mainHouseId)                                         \
    F(16, "profHouseId", int32_t, profHouseId)                                         \
    F(17, "clanAllianceEnterCooldown", double, clanAllianceEnterCooldown)              \
    F(18, "ledgerExpirationDays", int32_t, ledgerExpirationDays)                       \
    F(19, "voteDuration", double, voteDuration)                                        \
    F(20, "voteCooldown", double, voteCooldown)                                        \
    F(21, "voteMembershipAge", double, voteMembershipAge)                              \
    F(22, "minUndissolveableLevel", int32_t, minUndissolveableLevel)                   \
    F(23, "clanLevelBarAlt", std::string, clanLevelBarAlt)                             \
    F(24, "limitsRealMoney", int32_t, limitsRealMoney)                                 \
    F(25, "minExchangeRate", int32_t, minExchangeRate)                                 \
    F(26, "maxExchangeRate", int32_t, maxExchangeRate)                                 \
    F(27, "clanExchangerDescription", std::string, clanExchangerDescription)           \
    F(28, "clanWarDescription", std::string, clanWarDescription)                       \
    F(29, "clanWarWantedDescription", std::string, clanWarWantedDescription)

class ClanSettings {
    AMF_RECORD(ClanSettings, CLAN_SETTINGS_FIELDS)
};
AMF_RECORD_READER(ClanSettings, readClanSettings)
