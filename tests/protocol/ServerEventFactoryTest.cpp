#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "data/AddAttr.h"
#include "data/RecordEvents.h"
#include "data/AddShipBuff.h"
#include "data/AreaBotsDead.h"
#include "data/AreaBotsEvent.h"
#include "data/AreaItemDrop.h"
#include "data/AreaItems.h"
#include "data/ChatMessage.h"
#include "data/ChatUsers.h"
#include "data/ChatUsersDiff.h"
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
#include "data/ItemInfo.h"
#include "data/PartyDropModeChangedEvent.h"
#include "data/PartyItemDropEvent.h"
#include "data/PartyMemberInfoEvent.h"
#include "data/ProcessResultsEvent.h"
#include "data/QueueRequest.h"
#include "data/QueueUpdated.h"
#include "data/RaidInfoEvent.h"
#include "data/RaidMemberInfoEvent.h"
#include "data/ShipItemInfo.h"
#include "data/DataTestSupport.h"
#include "protocol/ClanEvents.h"
#include "protocol/DiceEvents.h"
#include "protocol/DragonEvents.h"
#include "protocol/GroupEvents.h"
#include "protocol/PlainEvents.h"
#include "protocol/ServerEventFactory.h"
#include "protocol/ShipEvents.h"
#include "protocol/TrackingEvents.h"
#include "protocol/TradeEvents.h"
#include "protocol/UserInfo.h"
#include "protocol/WorldEvents.h"

namespace serverEventFactoryTest {

struct Kind {
    const char* evt;
    std::type_index type;
    int32_t code;
};

// Every kind the server pushes: its "evt", the class built and the code that
// listeners switch on.
const Kind kinds[] = {
    {"userInfo", typeid(UserInfo), 9},
    {"guestExceeded", typeid(GuestExceeded), 191},
    {"reset", typeid(Reset), 12},
    {"dragonInfo", typeid(DragonInfo), 10},
    {"healRequested", typeid(HealRequested), 56},
    {"recipeUpdated", typeid(RecipeUpdated), 161},
    {"newLogin", typeid(NewLogin), 11},
    {"areaBots", typeid(AreaBotsEvent), 2},
    {"areaBotsDead", typeid(AreaBotsDead), 3},
    {"areaItems", typeid(AreaItems), 4},
    {"areaItemInfo", typeid(AreaItemInfo), 5},
    {"areaItemDrop", typeid(AreaItemDrop), 6},
    {"addBuff", typeid(AddBuff), 14},
    {"dropBuff", typeid(DropBuff), 15},
    {"addDragonBuff", typeid(AddDragonBuff), 16},
    {"dropDragonBuff", typeid(DropDragonBuff), 17},
    {"itemInfo", typeid(ItemInfo), 52},
    {"itemDrop", typeid(ItemDrop), 57},
    {"addAttr", typeid(AddAttr), 46},
    {"statuesInfo", typeid(StatuesInfo), 58},
    {"statueUpdated", typeid(StatueUpdated), 59},
    {"friendRequest", typeid(FriendRequest), 74},
    {"friendInfo", typeid(FriendInfoEvent), 76},
    {"friendRemoved", typeid(FriendRemovedEvent), 77},
    {"friendOnline", typeid(FriendOnlineEvent), 78},
    {"friendOffline", typeid(FriendOfflineEvent), 79},
    {"friendList", typeid(FriendListEvent), 75},
    {"raidInfo", typeid(RaidInfoEvent), 80},
    {"raidRequest", typeid(RaidRequestEvent), 81},
    {"raidMemberInfo", typeid(RaidMemberInfoEvent), 82},
    {"raidMemberRemoved", typeid(RaidMemberRemovedEvent), 83},
    {"raidMemberOnline", typeid(RaidMemberOnlineEvent), 84},
    {"raidMemberOffline", typeid(RaidMemberOfflineEvent), 85},
    {"raidDissolved", typeid(RaidDissolvedEvent), 86},
    {"raidLeaderChanged", typeid(RaidLeaderChangedEvent), 87},
    {"partyInfo", typeid(PartyInfo), 88},
    {"partyRequest", typeid(PartyRequestEvent), 89},
    {"partyMemberInfo", typeid(PartyMemberInfoEvent), 90},
    {"partyMemberRemoved", typeid(PartyMemberRemovedEvent), 91},
    {"partyMemberOnline", typeid(PartyMemberOnlineEvent), 92},
    {"partyMemberOffline", typeid(PartyMemberOfflineEvent), 93},
    {"partyDissolved", typeid(PartyDissolvedEvent), 94},
    {"partyLeaderChanged", typeid(PartyLeaderChangedEvent), 95},
    {"partyDropModeChanged", typeid(PartyDropModeChangedEvent), 96},
    {"partyItemInfo", typeid(PartyItemInfoEvent), 97},
    {"partyItemDrop", typeid(PartyItemDropEvent), 98},
    {"mentorsInfo", typeid(MentorsInfo), 100},
    {"mentorsRequest", typeid(MentorsRequest), 99},
    {"mentorsMemberInfo", typeid(MentorsMemberInfo), 101},
    {"mentorsMemberRemoved", typeid(MentorsMemberRemoved), 102},
    {"mentorsMemberOnline", typeid(MentorsMemberOnline), 103},
    {"mentorsMemberOffline", typeid(MentorsMemberOffline), 104},
    {"mentorsLeaderChanged", typeid(MentorsLeaderChanged), 105},
    {"mentorsTicketAdded", typeid(MentorsTicketAdded), 106},
    {"mentorsTicketClosed", typeid(MentorsTicketClosed), 107},
    {"complaint", typeid(Complaint), 153},
    {"clanRoleInfo", typeid(ClanRoleInfoEvent), 117},
    {"clanRoleRemoved", typeid(ClanRoleRemovedEvent), 118},
    {"clanRequest", typeid(ClanRequestEvent), 116},
    {"clanMemberInfo", typeid(ClanMemberInfoEvent), 119},
    {"clanDissolved", typeid(ClanDissolveEvent), 110},
    {"clanMemberRemoved", typeid(ClanMemberRemovedEvent), 120},
    {"clanMemberOnline", typeid(ClanMemberOnlineEvent), 121},
    {"clanMemberOffline", typeid(ClanMemberOfflineEvent), 122},
    {"clanMemberUpdated", typeid(ClanMemberUpdatedEvent), 123},
    {"clanInfo", typeid(ClanInfoEvent), 109},
    {"clanItemInfo", typeid(ClanItemInfoEvent), 124},
    {"clanItemDrop", typeid(ClanItemDropEvent), 125},
    {"clanWarDeclared", typeid(ClanWarDeclared), 126},
    {"clanWarStarted", typeid(ClanWarStarted), 127},
    {"clanWarFinished", typeid(ClanWarFinished), 128},
    {"clanWarScoreUpdated", typeid(ClanWarScoreUpdated), 129},
    {"clanInstanceAddAttr", typeid(ClanInstanceAddAttr), 130},
    {"clanAllianceRequest", typeid(ClanAllianceRequestEvent), 132},
    {"clanAllianceRequestDeclined", typeid(ClanAllianceRequestDeclinedEvent), 133},
    {"clanExaction", typeid(ClanExactionEvent), 134},
    {"clanExactionDeclined", typeid(ClanExactionDeclinedEvent), 135},
    {"clanLeaderVoteStarted", typeid(ClanLeaderVoteStarted), 131},
    {"clanLeaderVoteResult", typeid(ClanLeaderVoteResult), 137},
    {"tradeInfo", typeid(TradeInfoEvent), 166},
    {"tradeOppItemInfo", typeid(TradeOppItemInfoEvent), 167},
    {"tradeOppItemDrop", typeid(TradeOppItemDropEvent), 168},
    {"tradeOppMoney", typeid(TradeOppMoneyEvent), 169},
    {"tradeOppNote", typeid(TradeOppNoteEvent), 170},
    {"tradeOppConfirm", typeid(TradeOppConfirmEvent), 171},
    {"tradeOppCancel", typeid(TradeOppCancelEvent), 172},
    {"tradeClose", typeid(TradeCloseEvent), 173},
    {"userTrackingUpdated", typeid(UserTrackingUpdatedEvent), 174},
    {"userTrackingFinished", typeid(UserTrackingFinishedEvent), 175},
    {"farmPointUpdated", typeid(FarmPointUpdatedEvent), 176},
    {"areaFarmPointsInfo", typeid(AreaFarmPointsInfoEvent), 177},
    {"areaFarmPointUpdated", typeid(AreaFarmPointUpdatedEvent), 178},
    {"farmPointAttacked", typeid(FarmPointAttackedEvent), 179},
    {"addGift", typeid(AddGift), 63},
    {"dropGift", typeid(DropGift), 64},
    {"persDragonInfo", typeid(PersDragonInfo), 150},
    {"dragon", typeid(PersDragonInfo), 150},
    {"fightState", typeid(FightState), 18},
    {"damage", typeid(Damage), 24},
    {"cast", typeid(FightCast), 23},
    {"fightInfo", typeid(FightInfo), 62},
    {"fightFinish", typeid(FightFinish), 25},
    {"attackWait", typeid(AttackWait), 26},
    {"attackNow", typeid(AttackNow), 27},
    {"mana", typeid(Mana), 28},
    {"oppNew", typeid(OppNew), 29},
    {"pairChange", typeid(PairChange), 30},
    {"oppWait", typeid(OppWait), 33},
    {"obsNew", typeid(ObsNew), 34},
    {"trgNew", typeid(TrgNew), 35},
    {"persListChange", typeid(PersListChange), 47},
    {"persListState", typeid(PersListState), 48},
    {"persList", typeid(PersList), 49},
    {"persListRemove", typeid(PersListRemove), 50},
    {"resurrect", typeid(Resurrect), 51},
    {"fightResults", typeid(FightResults), 53},
    {"effAdd", typeid(EffAdd), 60},
    {"effDrop", typeid(EffDrop), 61},
    {"spellCost", typeid(SpellCost), 65},
    {"newRound", typeid(NewRound), 66},
    {"spellCountChange", typeid(SpellCountChange), 67},
    {"heal", typeid(Heal), 54},
    {"viewChange", typeid(ViewChange), 36},
    {"addAnim", typeid(AddAnim), 45},
    {"dragonformChange", typeid(DragonformChange), 19},
    {"dragonformActionPoints", typeid(DragonformActionPoints), 20},
    {"rage", typeid(Rage), 21},
    {"changeStand", typeid(ChangeStand), 22},
    {"bgInfo", typeid(BgInfo), 37},
    {"bgFinish", typeid(BgFinish), 38},
    {"bgPhaseStarted", typeid(BgPhaseStarted), 39},
    {"bgPhaseFinished", typeid(BgPhaseFinished), 40},
    {"bgAddAttr", typeid(BgAddAttr), 43},
    {"bgAddScore", typeid(BgAddScore), 41},
    {"bgMemberUpdated", typeid(BgMemberUpdated), 42},
    {"bgLeave", typeid(BgLeave), 44},
    {"seaFightState", typeid(SeaFightState), 196},
    {"seaFightNewRound", typeid(SeaFightNewRound), 197},
    {"seaFightRepaired", typeid(SeaFightRepaired), 198},
    {"seaFightRecommendation", typeid(SeaFightRecommendation), 199},
    {"queueInfo", typeid(QueueInfo), 69},
    {"queueUpdated", typeid(QueueUpdated), 70},
    {"queueDeclined", typeid(QueueDeclined), 71},
    {"queueHidden", typeid(QueueHidden), 72},
    {"queueRequest", typeid(QueueRequest), 73},
    {"punishmentInfo", typeid(PunishmentInfoEvent), 139},
    {"gagSet", typeid(GagSetEvent), 140},
    {"gagUnset", typeid(GagUnsetEvent), 141},
    {"chatUsers", typeid(ChatUsers), 142},
    {"chatUsersDiff", typeid(ChatUsersDiff), 143},
    {"chatMessage", typeid(ChatMessage), 144},
    {"npcDialog", typeid(NpcDialog), 147},
    {"taskInfo", typeid(TaskInfo), 148},
    {"taskGoalInfo", typeid(TaskGoalInfo), 149},
    {"notification", typeid(NotificationEvent), 180},
    {"processResults", typeid(ProcessResultsEvent), 181},
    {"calendarDiff", typeid(CalendarDiffEvent), 184},
    {"eventsInfo", typeid(EventsInfoEvent), 182},
    {"eventUpdated", typeid(EventUpdatedEvent), 183},
    {"bonusInfo", typeid(BonusInfoEvent), 185},
    {"userAction", typeid(UserActionEvent), 186},
    {"actionDialog", typeid(ActionDialogEvent), 187},
    {"socEvent", typeid(SocEvent), 192},
    {"dockStateChanged", typeid(DockStateChanged), 205},
    {"dockInfo", typeid(DockInfo), 206},
    {"shipStateChanged", typeid(ShipStateChanged), 207},
    {"shipInfo", typeid(ShipInfo), 208},
    {"shipDrop", typeid(ShipDrop), 209},
    {"shipItemInfo", typeid(ShipItemInfo), 210},
    {"shipItemDrop", typeid(ShipItemDrop), 211},
    {"shipsDetected", typeid(ShipsDetected), 212},
    {"shipsDisappeared", typeid(ShipsDisappeared), 213},
    {"shipInvite", typeid(ShipInvite), 214},
    {"shipInviteExpired", typeid(ShipInviteExpired), 215},
    {"shipInviteDeclined", typeid(ShipInviteDeclined), 216},
    {"addShipBuff", typeid(AddShipBuff), 217},
    {"dropShipBuff", typeid(DropShipBuff), 218},
    {"diceInfo", typeid(DiceInfo), 219},
    {"diceRollInfo", typeid(DiceRollInfo), 220},
    {"achievementInfo", typeid(AchievementInfo), 221},
    {"achievementDrop", typeid(AchievementDrop), 222},
};

} // namespace serverEventFactoryTest

TEST(ServerEventFactory, EveryNameBuildsItsClassWithItsCode)
{
    using namespace serverEventFactoryTest;
    EXPECT_EQ(sizeof(kinds) / sizeof(kinds[0]), 181u);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.evt);
        core::Amf msg = datatest::object({{"evt", k.evt}, {"seq", datatest::i(4)}});
        std::shared_ptr<BaseEvent> e = createServerEvent(msg);
        ASSERT_TRUE(e);
        EXPECT_EQ(std::type_index(typeid(*e)), k.type);
        EXPECT_EQ(e->code, k.code);
        EXPECT_EQ(e->name, k.evt);
        EXPECT_EQ(e->seq, 4);
    }
}

TEST(ServerEventFactory, UnknownOrMalformedMessagesGiveNoEvent)
{
    core::Amf noEvt = datatest::object({{"id", datatest::i(1)}});
    const core::Amf cases[] = {
        datatest::object({{"evt", "UserInfo"}}),
        datatest::object({{"evt", ""}}),
        datatest::object({{"evt", datatest::null()}}),
        datatest::object({{"evt", datatest::i(9)}}),
        datatest::object({{"evt", "userInfo "}}),
        noEvt,
        core::Amf("userInfo"),
        core::Amf(),
        datatest::array({core::Amf("userInfo")}),
    };
    for (const core::Amf& c : cases)
        EXPECT_FALSE(createServerEvent(c)) << c.dump();
}

TEST(ServerEventFactory, SharedConstructorsKeepThePayloadAndTakeTheirOwnCode)
{
    core::Amf item = datatest::object({{"id", "it7"}, {"itemTplId", datatest::i(31)}, {"durability", datatest::i(9)}});
    item["evt"] = "itemInfo";
    auto plain = std::dynamic_pointer_cast<ItemInfo>(createServerEvent(item));
    item["evt"] = "areaItemInfo";
    auto area = std::dynamic_pointer_cast<ItemInfo>(createServerEvent(item));
    item["evt"] = "clanItemInfo";
    auto clan = std::dynamic_pointer_cast<ItemInfo>(createServerEvent(item));
    ASSERT_TRUE(plain && area && clan);
    for (const auto& e : {plain, area, clan}) {
        EXPECT_EQ(e->id(), "it7");
        EXPECT_EQ(e->itemTplId(), 31);
        EXPECT_EQ(e->durability(), 9);
    }
    EXPECT_EQ(plain->code, 52);
    EXPECT_EQ(area->code, 5);
    EXPECT_EQ(clan->code, 124);

    core::Amf ship = item;
    ship["evt"] = "shipItemInfo";
    ship["shipId"] = datatest::i(12);
    auto shipItem = std::dynamic_pointer_cast<ShipItemInfo>(createServerEvent(ship));
    ASSERT_TRUE(shipItem);
    EXPECT_EQ(shipItem->code, 210);
    EXPECT_EQ(shipItem->itemTplId(), 31);
    EXPECT_EQ(shipItem->getShipId(), "12");

    core::Amf drop = datatest::object({{"evt", "partyItemDrop"}, {"id", "x1"}});
    auto partyDrop = std::dynamic_pointer_cast<ItemDrop>(createServerEvent(drop));
    ASSERT_TRUE(partyDrop);
    EXPECT_EQ(partyDrop->code, 98);
    EXPECT_EQ(partyDrop->getId(), "x1");
}

TEST(ServerEventFactory, PayloadOfMistypedMembersReadsNeutralValues)
{
    // Every member of the wrong kind: numbers as objects, tables as texts.
    core::Amf odd = datatest::object({{"evt", "diceInfo"},
                                      {"id", datatest::object({{"a", datatest::i(1)}})},
                                      {"players", "many"},
                                      {"fund", datatest::array({datatest::i(1)})}});
    auto dice = std::dynamic_pointer_cast<DiceInfo>(createServerEvent(odd));
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->id(), 0);
    ASSERT_TRUE(dice->players());
    EXPECT_TRUE(dice->players()->empty());
    EXPECT_EQ(*dice->fund(), 0);
    EXPECT_FALSE(dice->started());

    core::Amf info = datatest::object({{"evt", "userInfo"}, {"access", datatest::i(5)}, {"level", "x"},
                                       {"items", datatest::i(3)}, {"raid", "r"}, {"tasks", datatest::i(1)}});
    auto user = std::dynamic_pointer_cast<UserInfo>(createServerEvent(info));
    ASSERT_TRUE(user);
    ASSERT_TRUE(user->access());
    EXPECT_FALSE(user->access()->gameModerator());
    EXPECT_EQ(*user->level(), 0);
    EXPECT_TRUE(user->items()->empty());
    EXPECT_EQ(user->raid()->getId(), "");
    EXPECT_TRUE(user->tasks()->active().empty());
}
