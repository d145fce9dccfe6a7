#pragma once

#include "data/AchievementData.h"
#include "data/AmfRecord.h"
#include "data/BaseUserGift.h"
#include "data/BuffData.h"

// A player as other players see him: in the chat, clans, parties, raids,
// friend lists, dice games and profiles.
class BaseUser {
public:
#define BASE_USER_GAG_FIELDS(F)         \
    F(0, "period", int32_t, period)     \
    F(1, "reason", std::string, reason) \
    F(2, "author", std::string, author) \
    F(3, "time", double, time)

    // The current chat gag; period 0 when the player is not gagged.
    class Gag {
        AMF_RECORD(Gag, BASE_USER_GAG_FIELDS)
    };

#define BASE_USER_CLAN_FIELDS(F)                        \
    F(0, "id", int32_t, id)                             \
    F(1, "kind", int32_t, kind)                         \
    F(2, "level", int32_t, level)                       \
    F(3, "title", std::string, title)                   \
    F(4, "icon", std::string, icon)                     \
    F(5, "picture", std::string, picture)               \
    F(6, "emblemId", int32_t, emblemId)                 \
    F(7, "clanAllianceId", std::string, clanAllianceId)

    class Clan {
        AMF_RECORD(Clan, BASE_USER_CLAN_FIELDS)
    };

#define BASE_USER_VOTE_FIELDS(F)    \
    F(0, "id", int32_t, id)         \
    F(1, "nick", std::string, nick) \
    F(2, "level", int32_t, level)

    // Whom the player voted for in a clan leader election.
    class Vote {
        AMF_RECORD(Vote, BASE_USER_VOTE_FIELDS)
    };

#define BASE_USER_USER_FIGHT_FIELDS(F)      \
    F(0, "fightId", std::string, fightId)   \
    F(1, "assaultId", int32_t, assaultId)

    class UserFight {
        AMF_RECORD(UserFight, BASE_USER_USER_FIGHT_FIELDS)
    };

    using Buffs = boost::optional<AmfLongMap<BuffData>>;

#define BASE_USER_FIELDS(F)                                       \
    F(0, "id", int32_t, id)                                       \
    F(1, "invis", bool, invis)                                    \
    F(2, "nick", std::string, nick)                               \
    F(3, "normNick", std::string, normNick)                       \
    F(4, "level", int32_t, level)                                 \
    F(5, "rank", int32_t, rank)                                   \
    F(6, "rank2", int32_t, rank2)                                 \
    F(7, "gender", int32_t, gender)                               \
    F(8, "kind", int32_t, kind)                                   \
    F(9, "trend", int32_t, trend)                                 \
    F(10, "gag", Gag, gag)                                        \
    F(11, "clan", Clan, clan)                                     \
    F(12, "injured", bool, injured)                               \
    F(13, "registerLang", std::string, registerLang)              \
    F(14, "chatColor", std::string, chatColor)                    \
    F(15, "leader", bool, leader)                                 \
    F(16, "online", bool, online)                                 \
    F(17, "mentor", bool, mentor)                                 \
    F(18, "areaId", int32_t, areaId)                              \
    F(19, "hpT0", double, hpT0)                                   \
    F(20, "hpT1", double, hpT1)                                   \
    F(21, "maxHp", int32_t, maxHp)                                \
    F(22, "raidId", std::string, raidId)                          \
    F(23, "partyId", std::string, partyId)                        \
    F(24, "fightId", std::string, fightId)                        \
    F(25, "noAssaulted", bool, noAssaulted)                       \
    F(26, "gifts", AmfLongMap<BaseUserGift>, gifts)               \
    F(27, "medals", AmfLongMap<int32_t>, medals)                  \
    F(28, "collections", AmfLongMap<int32_t>, collections)        \
    F(29, "punishmentMask", int32_t, punishmentMask)              \
    F(30, "buffs", Buffs, buffs)                                  \
    F(31, "enterTime", double, enterTime)                         \
    F(32, "roleId", int32_t, roleId)                              \
    F(33, "clanId", int32_t, clanId)                              \
    F(34, "clanRoleId", std::string, clanRoleId)                  \
    F(35, "vote", Vote, vote)                                     \
    F(36, "voteAuthority", int32_t, voteAuthority)                \
    F(37, "clanEnterTime", double, clanEnterTime)                 \
    F(38, "fight", UserFight, fight)                              \
    F(39, "fashionId", int32_t, fashionId)                        \
    F(40, "fashionBgId", int32_t, fashionBgId)                    \
    F(41, "achievements", AmfLongMap<AchievementData>, achievements) \
    F(42, "achievementsScore", int32_t, achievementsScore)

    AMF_RECORD(BaseUser, BASE_USER_FIELDS)

protected:
    // For the classes that add properties beside the record: fills only the
    // record part from `source`.
    void readBaseUserFields(const core::Amf& source) { readFields(amfRecord_, source); }
};
AMF_RECORD_READER(BaseUser, readBaseUser)
AMF_RECORD_READER(BaseUser::Gag, readBaseUserGag)
AMF_RECORD_READER(BaseUser::Clan, readBaseUserClan)
AMF_RECORD_READER(BaseUser::Vote, readBaseUserVote)
