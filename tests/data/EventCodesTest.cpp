#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/AddAttr.h"
#include "data/RecordEvents.h"
#include "data/AddShipBuff.h"
#include "data/AreaItemDrop.h"
#include "data/AreaItems.h"
#include "data/AuctionQueryReply.h"
#include "data/ClanInstanceAddAttr.h"
#include "data/ClanMemberOfflineEvent.h"
#include "data/ClanMemberOnlineEvent.h"
#include "data/NickEvents.h"
#include "data/ClanWarDeclared.h"
#include "data/ClanWarFinished.h"
#include "data/ClanWarScoreUpdated.h"
#include "data/ClanWarStarted.h"
#include "data/IdEvents.h"
#include "data/FriendListEvent.h"
#include "data/ItemDrop.h"
#include "data/PartyDropModeChangedEvent.h"
#include "data/PartyItemDropEvent.h"
#include "data/PartyMemberInfoEvent.h"
#include "data/ProcessStoreReply.h"
#include "data/QueueRequest.h"
#include "data/QueueUpdated.h"
#include "data/QueuesInfo.h"
#include "data/RaidInfoEvent.h"
#include "data/RaidMemberInfoEvent.h"
#include "data/DataTestSupport.h"

namespace {

template <class E>
std::function<std::shared_ptr<BaseEvent>(const core::Amf&)> makeRecordEvent()
{
    return [](const core::Amf& m) { return std::make_shared<E>(m); };
}

} // namespace

// The codes are what listeners switch on; they share numbers with the
// client's own event codes but are a separate enumeration.
TEST(RecordEventCodes, EveryClassCarriesItsServerCode)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BaseEvent>(const core::Amf&)> create;
        int32_t code;
    };
    const Case cases[] = {
        {"areaItems", makeRecordEvent<AreaItems>(), 4},
        {"areaItemDrop", makeRecordEvent<AreaItemDrop>(), 6},
        {"addBuff", makeRecordEvent<AddBuff>(), 14},
        {"dropBuff", makeRecordEvent<DropBuff>(), 15},
        {"addDragonBuff", makeRecordEvent<AddDragonBuff>(), 16},
        {"dropDragonBuff", makeRecordEvent<DropDragonBuff>(), 17},
        {"addAttr", makeRecordEvent<AddAttr>(), 46},
        {"fightResults", makeRecordEvent<FightResults>(), 53},
        {"itemDrop", makeRecordEvent<ItemDrop>(), 57},
        {"addGift", makeRecordEvent<AddGift>(), 63},
        {"dropGift", makeRecordEvent<DropGift>(), 64},
        {"getQueuesInfo", makeRecordEvent<QueuesInfo>(), 68},
        {"queueInfo", makeRecordEvent<QueueInfo>(), 69},
        {"queueUpdated", makeRecordEvent<QueueUpdated>(), 70},
        {"queueDeclined", makeRecordEvent<QueueDeclined>(), 71},
        {"queueHidden", makeRecordEvent<QueueHidden>(), 72},
        {"queueRequest", makeRecordEvent<QueueRequest>(), 73},
        {"friendRequest", makeRecordEvent<FriendRequest>(), 74},
        {"friendList", makeRecordEvent<FriendListEvent>(), 75},
        {"friendInfo", makeRecordEvent<FriendInfoEvent>(), 76},
        {"friendRemoved", makeRecordEvent<FriendRemovedEvent>(), 77},
        {"friendOnline", makeRecordEvent<FriendOnlineEvent>(), 78},
        {"friendOffline", makeRecordEvent<FriendOfflineEvent>(), 79},
        {"raidInfo", makeRecordEvent<RaidInfoEvent>(), 80},
        {"raidMemberInfo", makeRecordEvent<RaidMemberInfoEvent>(), 82},
        {"raidMemberRemoved", makeRecordEvent<RaidMemberRemovedEvent>(), 83},
        {"raidMemberOnline", makeRecordEvent<RaidMemberOnlineEvent>(), 84},
        {"raidMemberOffline", makeRecordEvent<RaidMemberOfflineEvent>(), 85},
        {"raidLeaderChanged", makeRecordEvent<RaidLeaderChangedEvent>(), 87},
        {"partyInfo", makeRecordEvent<PartyInfo>(), 88},
        {"partyMemberInfo", makeRecordEvent<PartyMemberInfoEvent>(), 90},
        {"partyMemberRemoved", makeRecordEvent<PartyMemberRemovedEvent>(), 91},
        {"partyMemberOnline", makeRecordEvent<PartyMemberOnlineEvent>(), 92},
        {"partyMemberOffline", makeRecordEvent<PartyMemberOfflineEvent>(), 93},
        {"partyLeaderChanged", makeRecordEvent<PartyLeaderChangedEvent>(), 95},
        {"partyDropModeChanged", makeRecordEvent<PartyDropModeChangedEvent>(), 96},
        {"partyItemInfo", makeRecordEvent<PartyItemInfoEvent>(), 97},
        {"partyItemDrop", makeRecordEvent<PartyItemDropEvent>(), 98},
        {"mentorsInfo", makeRecordEvent<MentorsInfo>(), 100},
        {"mentorsTicketAdded", makeRecordEvent<MentorsTicketAdded>(), 106},
        {"clanMemberInfo", makeRecordEvent<ClanMemberInfoEvent>(), 119},
        {"clanMemberRemoved", makeRecordEvent<ClanMemberRemovedEvent>(), 120},
        {"clanMemberOnline", makeRecordEvent<ClanMemberOnlineEvent>(), 121},
        {"clanMemberOffline", makeRecordEvent<ClanMemberOfflineEvent>(), 122},
        {"clanWarDeclared", makeRecordEvent<ClanWarDeclared>(), 126},
        {"clanWarStarted", makeRecordEvent<ClanWarStarted>(), 127},
        {"clanWarFinished", makeRecordEvent<ClanWarFinished>(), 128},
        {"clanWarScoreUpdated", makeRecordEvent<ClanWarScoreUpdated>(), 129},
        {"clanInstanceAddAttr", makeRecordEvent<ClanInstanceAddAttr>(), 130},
        {"clanExaction", makeRecordEvent<ClanExactionEvent>(), 134},
        {"clanExactionDeclined", makeRecordEvent<ClanExactionDeclinedEvent>(), 135},
        {"processStore", makeRecordEvent<ProcessStoreReply>(), 146},
        {"npcDialog", makeRecordEvent<NpcDialog>(), 147},
        {"taskInfo", makeRecordEvent<TaskInfo>(), 148},
        {"taskGoalInfo", makeRecordEvent<TaskGoalInfo>(), 149},
        {"processQuest", makeRecordEvent<ProcessQuestReply>(), 151},
        {"complaint", makeRecordEvent<Complaint>(), 153},
        {"auctionQuery", makeRecordEvent<AuctionQueryReply>(), 159},
        {"getUserPubData", makeRecordEvent<UserPubDataReply>(), 164},
        {"dockStateChanged", makeRecordEvent<DockStateChanged>(), 205},
        {"dockInfo", makeRecordEvent<DockInfo>(), 206},
        {"shipStateChanged", makeRecordEvent<ShipStateChanged>(), 207},
        {"shipInfo", makeRecordEvent<ShipInfo>(), 208},
        {"shipInvite", makeRecordEvent<ShipInvite>(), 214},
        {"addShipBuff", makeRecordEvent<AddShipBuff>(), 217},
    };
    // Hostile or empty messages read the neutral values; none throws.
    const core::Amf messages[] = {datatest::object({}), core::Amf(int32_t(5)), datatest::null(), core::Amf("x"),
                                  datatest::array({datatest::i(1)})};
    for (const Case& c : cases) {
        for (const core::Amf& m : messages) {
            std::shared_ptr<BaseEvent> ev = c.create(m);
            EXPECT_EQ(ev->code, c.code) << c.name;
            EXPECT_FALSE(ev->isConsumed()) << c.name;
        }
    }
}
