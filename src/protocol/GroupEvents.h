#pragma once

#include "data/BaseUser.h"
#include "protocol/EventClassMacros.h"

// Invitations to a raid, a party and the mentors' group, and the changes of
// the mentors' group.

#define RAID_REQUEST_FIELDS(F)                            \
    F(0, "id", std::string, id)                           \
    F(1, "nick", std::string, nick)                       \
    F(2, "members", AmfLongMap<BaseUser>, members)        \
    F(3, "expireTime", double, expireTime)
PROTOCOL_RECORD_EVENT_CLASS(RaidRequestEvent, RaidRequest, RAID_REQUEST_FIELDS)

#define PARTY_REQUEST_FIELDS(F)                           \
    F(0, "id", std::string, id)                           \
    F(1, "nick", std::string, nick)                       \
    F(2, "level", int32_t, level)                         \
    F(3, "members", AmfLongMap<BaseUser>, members)        \
    F(4, "expireTime", double, expireTime)
PROTOCOL_RECORD_EVENT_CLASS(PartyRequestEvent, PartyRequest, PARTY_REQUEST_FIELDS)

// "expireTime" comes before "members" here.
#define MENTORS_REQUEST_FIELDS(F)                         \
    F(0, "id", std::string, id)                           \
    F(1, "nick", std::string, nick)                       \
    F(2, "expireTime", double, expireTime)                \
    F(3, "members", AmfLongMap<BaseUser>, members)
PROTOCOL_RECORD_EVENT_CLASS(MentorsRequest, MentorsRequest, MENTORS_REQUEST_FIELDS)

// The server prefixes every key but "nick" with "m_".
#define MENTORS_MEMBER_INFO_FIELDS(F)                     \
    F(0, "m_leader", bool, leader)                        \
    F(1, "m_mentor", bool, mentor)                        \
    F(2, "m_level", int32_t, level)                       \
    F(3, "m_kind", int32_t, kind)                         \
    F(4, "m_rank", int32_t, rank)                         \
    F(5, "m_rank2", int32_t, rank2)                       \
    F(6, "nick", std::string, nick)                       \
    F(7, "m_gag", BaseUser::Gag, gag)                     \
    F(8, "m_clan", BaseUser::Clan, clan)                  \
    F(9, "m_injured", bool, injured)                      \
    F(10, "m_online", bool, online)                       \
    F(11, "m_chatColor", std::string, chatColor)          \
    F(12, "m_punishmentMask", int32_t, punishmentMask)    \
    F(13, "m_roleId", int32_t, roleId)
PROTOCOL_RECORD_EVENT_CLASS(MentorsMemberInfo, MentorsMemberInfo, MENTORS_MEMBER_INFO_FIELDS)

#define PROTOCOL_NICK_FIELD(F) F(0, "nick", std::string, nick)
PROTOCOL_RECORD_EVENT_CLASS(MentorsMemberRemoved, MentorsMemberRemoved, PROTOCOL_NICK_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(MentorsMemberOnline, MentorsMemberOnline, PROTOCOL_NICK_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(MentorsMemberOffline, MentorsMemberOffline, PROTOCOL_NICK_FIELD)
PROTOCOL_RECORD_EVENT_CLASS(MentorsLeaderChanged, MentorsLeaderChanged, PROTOCOL_NICK_FIELD)

#define MENTORS_TICKET_CLOSED_FIELDS(F) F(0, "id", int32_t, id)
PROTOCOL_RECORD_EVENT_CLASS(MentorsTicketClosed, MentorsTicketClosed, MENTORS_TICKET_CLOSED_FIELDS)
