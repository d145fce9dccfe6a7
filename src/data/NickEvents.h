#pragma once

#include "protocol/BaseEvent.h"

// Server events about one player of a list (friends, clan, party, raid) that
// carry only the player's nick (property 1, "nick"): class, server event code.
//
// ClanMemberRemovedEvent: "clanMemberRemoved": a member left the clan.
// FriendOfflineEvent: "friendOffline": a friend went offline.
// FriendOnlineEvent: "friendOnline": a friend came online.
// FriendRemovedEvent: "friendRemoved": a friend removed from the list.
// PartyLeaderChangedEvent: "partyLeaderChanged": the party's new leader.
// PartyMemberOfflineEvent: "partyMemberOffline": a party member went offline.
// PartyMemberOnlineEvent: "partyMemberOnline": a party member came online.
// PartyMemberRemovedEvent: "partyMemberRemoved": a member left the party.
// RaidLeaderChangedEvent: "raidLeaderChanged": the raid's new leader.
// RaidMemberOfflineEvent: "raidMemberOffline": a raid member went offline.
// RaidMemberOnlineEvent: "raidMemberOnline": a raid member came online.
// RaidMemberRemovedEvent: "raidMemberRemoved": a member left the raid.
#define DATA_NICK_EVENTS(X)                        \
    X(ClanMemberRemovedEvent, ClanMemberRemoved)   \
    X(FriendOfflineEvent, FriendOffline)           \
    X(FriendOnlineEvent, FriendOnline)             \
    X(FriendRemovedEvent, FriendRemoved)           \
    X(PartyLeaderChangedEvent, PartyLeaderChanged) \
    X(PartyMemberOfflineEvent, PartyMemberOffline) \
    X(PartyMemberOnlineEvent, PartyMemberOnline)   \
    X(PartyMemberRemovedEvent, PartyMemberRemoved) \
    X(RaidLeaderChangedEvent, RaidLeaderChanged)   \
    X(RaidMemberOfflineEvent, RaidMemberOffline)   \
    X(RaidMemberOnlineEvent, RaidMemberOnline)     \
    X(RaidMemberRemovedEvent, RaidMemberRemoved)

#define DATA_NICK_EVENT_PROPERTIES(P) P(1, "nick", std::string, nick, Nick)

#define DATA_NICK_EVENT_CLASS(Class, Code)                                        \
    class Class : public BaseEvent {                                              \
        AMF_EVENT_CLASS(Class, ServerEventCode::Code, DATA_NICK_EVENT_PROPERTIES) \
    };

DATA_NICK_EVENTS(DATA_NICK_EVENT_CLASS)
