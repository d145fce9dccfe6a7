#pragma once

#include "data/BaseUser.h"
#include "data/BaseUserGift.h"
#include "data/BuffData.h"
#include "data/ComplaintData.h"
#include "data/DockData.h"
#include "data/DockStateData.h"
#include "data/FightResultVO.h"
#include "data/GoalData.h"
#include "data/MentorsData.h"
#include "data/MentorsTicket.h"
#include "data/NpcDialogData.h"
#include "data/PartyData.h"
#include "data/PartyItem.h"
#include "data/ProcessQuestData.h"
#include "data/QueueData.h"
#include "data/ShipInfoData.h"
#include "data/ShipInviteData.h"
#include "data/ShipStateData.h"
#include "data/TaskData.h"
#include "data/RecordEvent.h"

// Server events and replies whose payload is one record read from the message
// itself (its members sit beside "evt" and "seq"): class, record, server
// event code. Listeners read getRecord().
//
// AddBuff: "addBuff": a buff of the character; its fields are the message's own.
// AddDragonBuff: "addDragonBuff": a buff of the dragon.
// AddGift: "addGift": a gift received. Its "evt" field holds the message's own name, "addGift".
// ClanExactionDeclinedEvent: "clanExactionDeclined": the player who declined an exaction.
// ClanExactionEvent: "clanExaction": the player asked to pay an exaction.
// ClanMemberInfoEvent: "clanMemberInfo": a whole player record of a clan member.
// Complaint: "complaint": a complaint shown to moderators.
// DockInfo: "dockInfo": one dock with the ships lying at it.
// DockStateChanged: "dockStateChanged": a dock's new state.
// FightResults: "fightResults": the outcome of a fight for the player.
// FriendInfoEvent: "friendInfo": a whole player record of a friend.
// FriendRequest: "friendRequest": the player who asks to be a friend.
// MentorsInfo: "mentorsInfo": the mentors group of the player.
// MentorsTicketAdded: "mentorsTicketAdded": a help ticket the mentors see.
// NpcDialog: "npcDialog": what an NPC offers when spoken to.
// PartyInfo: "partyInfo": the whole party.
// PartyItemInfoEvent: "partyItemInfo": one item of the party's loot list, read from the message itself (the
// item's members sit beside "evt").
// ProcessQuestReply: the reply to the command "processQuest".
// QueueInfo: "queueInfo": one queue, whose members are the message's own.
// ShipInfo: "shipInfo": the message object is the ship.
// ShipInvite: "shipInvite": an invitation aboard a ship.
// ShipStateChanged: "shipStateChanged": the changing part of one ship.
// TaskGoalInfo: "taskGoalInfo": the progress of one goal of a task.
// TaskInfo: "taskInfo": the state of one task.
// UserPubDataReply: the reply to the command "getUserPubData": another player's record.
#define DATA_RECORD_EVENTS(X)                                    \
    X(AddBuff, BuffData, AddBuff)                                \
    X(AddDragonBuff, BuffData, AddDragonBuff)                    \
    X(AddGift, BaseUserGift, AddGift)                            \
    X(ClanExactionDeclinedEvent, BaseUser, ClanExactionDeclined) \
    X(ClanExactionEvent, BaseUser, ClanExaction)                 \
    X(ClanMemberInfoEvent, BaseUser, ClanMemberInfo)             \
    X(Complaint, ComplaintData, Complaint)                       \
    X(DockInfo, DockData, DockInfo)                              \
    X(DockStateChanged, DockStateData, DockStateChanged)         \
    X(FightResults, FightResultVO, FightResults)                 \
    X(FriendInfoEvent, BaseUser, FriendInfo)                     \
    X(FriendRequest, BaseUser, FriendRequest)                    \
    X(MentorsInfo, MentorsData, MentorsInfo)                     \
    X(MentorsTicketAdded, MentorsTicket, MentorsTicketAdded)     \
    X(NpcDialog, NpcDialogData, NpcDialog)                       \
    X(PartyInfo, PartyData, PartyInfo)                           \
    X(PartyItemInfoEvent, PartyItem, PartyItemInfo)              \
    X(ProcessQuestReply, ProcessQuestData, ProcessQuestReply)    \
    X(QueueInfo, QueueData, QueueInfo)                           \
    X(ShipInfo, ShipInfoData, ShipInfo)                          \
    X(ShipInvite, ShipInviteData, ShipInvite)                    \
    X(ShipStateChanged, ShipStateData, ShipStateChanged)         \
    X(TaskGoalInfo, GoalData, TaskGoalInfo)                      \
    X(TaskInfo, TaskData, TaskInfo)                              \
    X(UserPubDataReply, BaseUser, UserPubDataReply)

#define DATA_RECORD_EVENT_CLASS(Class, Record, Code)                                              \
    class Class : public RecordEvent<Record> {                                                    \
    public:                                                                                       \
        explicit Class(const core::Amf& message) : RecordEvent(message, ServerEventCode::Code) {} \
    };

DATA_RECORD_EVENTS(DATA_RECORD_EVENT_CLASS)
