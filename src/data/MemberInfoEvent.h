#pragma once

#include "data/BaseUser.h"
#include "protocol/BaseEvent.h"

// What a party or raid member-information event says about one member: the
// facts of the like-named BaseUser fields, as plain properties.
#define MEMBER_INFO_PROPERTIES(P)                                      \
    P(1, "leader", bool, leader, Leader)                                \
    P(2, "mentor", bool, mentor, Mentor)                                \
    P(3, "level", int32_t, level, Level)                                \
    P(4, "kind", int32_t, kind, Kind)                                   \
    P(5, "rank", int32_t, rank, Rank)                                   \
    P(6, "rank2", int32_t, rank2, Rank2)                                \
    P(7, "nick", std::string, nick, Nick)                               \
    P(8, "gag", BaseUser::Gag, gag, Gag)                                \
    P(9, "clan", BaseUser::Clan, clan, Clan)                            \
    P(10, "injured", bool, injured, Injured)                            \
    P(11, "online", bool, online, Online)                               \
    P(12, "chatColor", std::string, chatColor, ChatColor)               \
    P(13, "punishmentMask", int32_t, punishmentMask, PunishmentMask)

// The head of the member-event family shared by parties and raids.
class MemberInfoEvent : public BaseEvent {
    AMF_PROPERTIES(MemberInfoEvent, MEMBER_INFO_PROPERTIES)

protected:
    MemberInfoEvent(const core::Amf& message, ServerEventCode code) : BaseEvent(message, toInt(code))
    {
        readProperties(message);
    }
};
