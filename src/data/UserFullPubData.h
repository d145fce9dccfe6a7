#pragma once

#include "data/BotTpl.h"
#include "data/DragonData.h"
#include "data/User.h"
#include "data/UserLooks.h"

// Everything the server tells about a player whose profile is opened.
// rawData is kept for its place in the property order; nothing fills it.
#define USER_FULL_PUB_DATA_PROPERTIES(P)                                 \
    P(1, "", core::Amf, rawData, RawData)                                \
    P(2, "ghost", bool, ghost, Ghost)                                    \
    P(3, "buffs", AmfLongMap<BuffData>, buffs, Buffs)                    \
    P(4, "parts", AmfLongMap<int32_t>, parts, Parts)                     \
    P(5, "honor", int32_t, honor, Honor)                                 \
    P(6, "registerTime", double, registerTime, RegisterTime)             \
    P(7, "lastLoginTime", double, lastLoginTime, LastLoginTime)          \
    P(8, "botTplId", int32_t, botTplId, BotTplId)                        \
    P(9, "married", BaseUser, married, Married)                          \
    P(10, "skills", AmfMap<double>, skills, Skills)                      \
    P(11, "punished", bool, punished, Punished)                          \
    P(12, "prisoner", bool, prisoner, Prisoner)                          \
    P(13, "langs", int32_t, langs, Langs)                                \
    P(14, "dragon", DragonData, dragon, Dragon)                          \
    P(15, "", UserLooks, looks, Looks)                                   \
    P(16, "mounts", AmfLongMap<int32_t>, mounts, Mounts)                 \
    P(17, "", int32_t, mountId, MountId)

class UserFullPubData : public User {
    AMF_PROPERTIES(UserFullPubData, USER_FULL_PUB_DATA_PROPERTIES)
public:
    // The static tables the reply is read against.
    struct Tables {
        const AmfLongMap<BotTpl>& botTpls;
        const AmfLongMap<Look>& looks;
        const AmfLongMap<LookGroup>& lookGroups;
    };

    // Fills the record from the reply to "getUserFullPubData": the player's
    // own fields and items, the profile members, "collections" always
    // present, the looks ("outward", or the bot template's look and gender
    // when botTplId names one) and the mount derived from the buffs.
    void readReply(const core::Amf& reply, const Tables& tables);
    // The same against World's tables.
    void readReply(const core::Amf& reply);
};
