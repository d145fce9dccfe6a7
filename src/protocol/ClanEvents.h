#pragma once

#include "data/Alliancer.h"
#include "data/BaseUser.h"
#include "data/ClanChatData.h"
#include "data/ClanExchangeInfo.h"
#include "data/Limits.h"
#include "data/Money.h"
#include "data/UserHouse.h"
#include "protocol/EventClassMacros.h"

// Clan roles, join requests, the clan's own state, alliances and the leader
// election.

#define CLAN_ROLE_INFO_FIELDS(F)                          \
    F(0, "id", std::string, id)                           \
    F(1, "title", std::string, title)                     \
    F(2, "permissions", AmfMap<bool>, permissions)
PROTOCOL_RECORD_EVENT_CLASS(ClanRoleInfoEvent, ClanRoleInfo, CLAN_ROLE_INFO_FIELDS)

#define CLAN_MEMBER_UPDATED_FIELDS(F)                              \
    F(0, "nick", std::string, nick)                                \
    F(1, "areaId", boost::optional<int32_t>, areaId)               \
    F(2, "clanId", int32_t, clanId)                                \
    F(3, "clanRoleId", boost::optional<std::string>, clanRoleId)   \
    F(4, "vote", boost::optional<BaseUser::Vote>, vote)            \
    F(5, "voteAuthority", boost::optional<int32_t>, voteAuthority)
PROTOCOL_RECORD_EVENT_CLASS(ClanMemberUpdatedEvent, ClanMemberUpdated, CLAN_MEMBER_UPDATED_FIELDS)

// The state of the player's own clan; every field is optional so that an
// update carries only what changed.
#define CLAN_INFO_FIELDS(F)                                                  \
    F(0, "clanChestSize", boost::optional<int32_t>, clanChestSize)           \
    F(1, "clanAllianceAssault", boost::optional<bool>, clanAllianceAssault)  \
    F(2, "dissolveTime", boost::optional<double>, dissolveTime)              \
    F(3, "money", boost::optional<Money>, money)                             \
    F(4, "houses", boost::optional<AmfLongMap<UserHouse>>, houses)           \
    F(5, "leaderVoteStarted", boost::optional<bool>, leaderVoteStarted)      \
    F(6, "leaderVoteStartTime", boost::optional<double>, leaderVoteStartTime) \
    F(7, "removeTime", boost::optional<double>, removeTime)                  \
    F(8, "alliance", boost::optional<AmfLongMap<Alliancer>>, alliance)       \
    F(9, "clanAllianceEnterTime", boost::optional<double>, clanAllianceEnterTime) \
    F(10, "hideClanInfo", boost::optional<bool>, hideClanInfo)               \
    F(11, "limits", boost::optional<Limits>, limits)                         \
    F(12, "exchangeRate", boost::optional<double>, exchangeRate)             \
    F(13, "moneyExchange", boost::optional<ClanExchangeInfo>, moneyExchange) \
    F(14, "clanWarWanted", boost::optional<double>, clanWarWanted)           \
    F(15, "declaredWar", boost::optional<bool>, declaredWar)
PROTOCOL_RECORD_EVENT_CLASS(ClanInfoEvent, ClanInfo, CLAN_INFO_FIELDS)

#define CLAN_ALLIANCE_REQUEST_FIELDS(F)                   \
    F(0, "from", ClanChatData, from)                      \
    F(1, "to", ClanChatData, to)
PROTOCOL_RECORD_EVENT_CLASS(ClanAllianceRequestEvent, ClanAllianceRequest, CLAN_ALLIANCE_REQUEST_FIELDS)
PROTOCOL_RECORD_EVENT_CLASS(ClanAllianceRequestDeclinedEvent, ClanAllianceRequestDeclined,
                            CLAN_ALLIANCE_REQUEST_FIELDS)

#define CLAN_LEADER_VOTE_STARTED_FIELDS(F)                \
    F(0, "leaderVoteStarted", bool, leaderVoteStarted)    \
    F(1, "leaderVoteStartTime", double, leaderVoteStartTime)
PROTOCOL_RECORD_EVENT_CLASS(ClanLeaderVoteStarted, ClanLeaderVoteStarted, CLAN_LEADER_VOTE_STARTED_FIELDS)

#define CLAN_LEADER_VOTE_RESULT_FIELDS(F)                 \
    F(0, "oldLeader", BaseUser, oldLeader)                \
    F(1, "newLeader", BaseUser, newLeader)
PROTOCOL_RECORD_EVENT_CLASS(ClanLeaderVoteResult, ClanLeaderVoteResult, CLAN_LEADER_VOTE_RESULT_FIELDS)

#define CLAN_ROLE_REMOVED_FIELDS(F) F(0, "id", std::string, id)
PROTOCOL_RECORD_EVENT_CLASS(ClanRoleRemovedEvent, ClanRoleRemoved, CLAN_ROLE_REMOVED_FIELDS)

#define CLAN_REQUEST_FIELDS(F) F(0, "leader", BaseUser, leader)
PROTOCOL_RECORD_EVENT_CLASS(ClanRequestEvent, ClanRequest, CLAN_REQUEST_FIELDS)

PROTOCOL_RECORD_EVENT_CLASS(ClanDissolveEvent, ClanDissolve, PROTOCOL_DUMMY_FIELD)

#define CLAN_ITEM_DROP_FIELDS(F) F(0, "id", std::string, id)
PROTOCOL_RECORD_EVENT_CLASS(ClanItemDropEvent, ClanItemDrop, CLAN_ITEM_DROP_FIELDS)
