#include "protocol/ServerEventFactory.h"

#include <string>
#include <unordered_map>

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
#include "protocol/ClanEvents.h"
#include "protocol/DiceEvents.h"
#include "protocol/DragonEvents.h"
#include "protocol/GroupEvents.h"
#include "protocol/PlainEvents.h"
#include "protocol/ShipEvents.h"
#include "protocol/TrackingEvents.h"
#include "protocol/TradeEvents.h"
#include "protocol/UserInfo.h"
#include "protocol/WorldEvents.h"

// Every "evt" the client knows and the class built for it; the class's
// constructor sets the server event code. Names are unique, except that
// "persDragonInfo" and "dragon" both build PersDragonInfo.
#define SERVER_EVENT_KINDS(X) \
    X("userInfo", UserInfo) \
    X("guestExceeded", GuestExceeded) \
    X("reset", Reset) \
    X("dragonInfo", DragonInfo) \
    X("healRequested", HealRequested) \
    X("recipeUpdated", RecipeUpdated) \
    X("newLogin", NewLogin) \
    X("areaBots", AreaBotsEvent) \
    X("areaBotsDead", AreaBotsDead) \
    X("areaItems", AreaItems) \
    X("areaItemInfo", AreaItemInfo) \
    X("areaItemDrop", AreaItemDrop) \
    X("addBuff", AddBuff) \
    X("dropBuff", DropBuff) \
    X("addDragonBuff", AddDragonBuff) \
    X("dropDragonBuff", DropDragonBuff) \
    X("itemInfo", ItemInfo) \
    X("itemDrop", ItemDrop) \
    X("addAttr", AddAttr) \
    X("statuesInfo", StatuesInfo) \
    X("statueUpdated", StatueUpdated) \
    X("friendRequest", FriendRequest) \
    X("friendInfo", FriendInfoEvent) \
    X("friendRemoved", FriendRemovedEvent) \
    X("friendOnline", FriendOnlineEvent) \
    X("friendOffline", FriendOfflineEvent) \
    X("friendList", FriendListEvent) \
    X("raidInfo", RaidInfoEvent) \
    X("raidRequest", RaidRequestEvent) \
    X("raidMemberInfo", RaidMemberInfoEvent) \
    X("raidMemberRemoved", RaidMemberRemovedEvent) \
    X("raidMemberOnline", RaidMemberOnlineEvent) \
    X("raidMemberOffline", RaidMemberOfflineEvent) \
    X("raidDissolved", RaidDissolvedEvent) \
    X("raidLeaderChanged", RaidLeaderChangedEvent) \
    X("partyInfo", PartyInfo) \
    X("partyRequest", PartyRequestEvent) \
    X("partyMemberInfo", PartyMemberInfoEvent) \
    X("partyMemberRemoved", PartyMemberRemovedEvent) \
    X("partyMemberOnline", PartyMemberOnlineEvent) \
    X("partyMemberOffline", PartyMemberOfflineEvent) \
    X("partyDissolved", PartyDissolvedEvent) \
    X("partyLeaderChanged", PartyLeaderChangedEvent) \
    X("partyDropModeChanged", PartyDropModeChangedEvent) \
    X("partyItemInfo", PartyItemInfoEvent) \
    X("partyItemDrop", PartyItemDropEvent) \
    X("mentorsInfo", MentorsInfo) \
    X("mentorsRequest", MentorsRequest) \
    X("mentorsMemberInfo", MentorsMemberInfo) \
    X("mentorsMemberRemoved", MentorsMemberRemoved) \
    X("mentorsMemberOnline", MentorsMemberOnline) \
    X("mentorsMemberOffline", MentorsMemberOffline) \
    X("mentorsLeaderChanged", MentorsLeaderChanged) \
    X("mentorsTicketAdded", MentorsTicketAdded) \
    X("mentorsTicketClosed", MentorsTicketClosed) \
    X("complaint", Complaint) \
    X("clanRoleInfo", ClanRoleInfoEvent) \
    X("clanRoleRemoved", ClanRoleRemovedEvent) \
    X("clanRequest", ClanRequestEvent) \
    X("clanMemberInfo", ClanMemberInfoEvent) \
    X("clanDissolved", ClanDissolveEvent) \
    X("clanMemberRemoved", ClanMemberRemovedEvent) \
    X("clanMemberOnline", ClanMemberOnlineEvent) \
    X("clanMemberOffline", ClanMemberOfflineEvent) \
    X("clanMemberUpdated", ClanMemberUpdatedEvent) \
    X("clanInfo", ClanInfoEvent) \
    X("clanItemInfo", ClanItemInfoEvent) \
    X("clanItemDrop", ClanItemDropEvent) \
    X("clanWarDeclared", ClanWarDeclared) \
    X("clanWarStarted", ClanWarStarted) \
    X("clanWarFinished", ClanWarFinished) \
    X("clanWarScoreUpdated", ClanWarScoreUpdated) \
    X("clanInstanceAddAttr", ClanInstanceAddAttr) \
    X("clanAllianceRequest", ClanAllianceRequestEvent) \
    X("clanAllianceRequestDeclined", ClanAllianceRequestDeclinedEvent) \
    X("clanExaction", ClanExactionEvent) \
    X("clanExactionDeclined", ClanExactionDeclinedEvent) \
    X("clanLeaderVoteStarted", ClanLeaderVoteStarted) \
    X("clanLeaderVoteResult", ClanLeaderVoteResult) \
    X("tradeInfo", TradeInfoEvent) \
    X("tradeOppItemInfo", TradeOppItemInfoEvent) \
    X("tradeOppItemDrop", TradeOppItemDropEvent) \
    X("tradeOppMoney", TradeOppMoneyEvent) \
    X("tradeOppNote", TradeOppNoteEvent) \
    X("tradeOppConfirm", TradeOppConfirmEvent) \
    X("tradeOppCancel", TradeOppCancelEvent) \
    X("tradeClose", TradeCloseEvent) \
    X("userTrackingUpdated", UserTrackingUpdatedEvent) \
    X("userTrackingFinished", UserTrackingFinishedEvent) \
    X("farmPointUpdated", FarmPointUpdatedEvent) \
    X("areaFarmPointsInfo", AreaFarmPointsInfoEvent) \
    X("areaFarmPointUpdated", AreaFarmPointUpdatedEvent) \
    X("farmPointAttacked", FarmPointAttackedEvent) \
    X("addGift", AddGift) \
    X("dropGift", DropGift) \
    X("persDragonInfo", PersDragonInfo) \
    X("dragon", PersDragonInfo) \
    X("fightState", FightState) \
    X("damage", Damage) \
    X("cast", FightCast) \
    X("fightInfo", FightInfo) \
    X("fightFinish", FightFinish) \
    X("attackWait", AttackWait) \
    X("attackNow", AttackNow) \
    X("mana", Mana) \
    X("oppNew", OppNew) \
    X("pairChange", PairChange) \
    X("oppWait", OppWait) \
    X("obsNew", ObsNew) \
    X("trgNew", TrgNew) \
    X("persListChange", PersListChange) \
    X("persListState", PersListState) \
    X("persList", PersList) \
    X("persListRemove", PersListRemove) \
    X("resurrect", Resurrect) \
    X("fightResults", FightResults) \
    X("effAdd", EffAdd) \
    X("effDrop", EffDrop) \
    X("spellCost", SpellCost) \
    X("newRound", NewRound) \
    X("spellCountChange", SpellCountChange) \
    X("heal", Heal) \
    X("viewChange", ViewChange) \
    X("addAnim", AddAnim) \
    X("dragonformChange", DragonformChange) \
    X("dragonformActionPoints", DragonformActionPoints) \
    X("rage", Rage) \
    X("changeStand", ChangeStand) \
    X("bgInfo", BgInfo) \
    X("bgFinish", BgFinish) \
    X("bgPhaseStarted", BgPhaseStarted) \
    X("bgPhaseFinished", BgPhaseFinished) \
    X("bgAddAttr", BgAddAttr) \
    X("bgAddScore", BgAddScore) \
    X("bgMemberUpdated", BgMemberUpdated) \
    X("bgLeave", BgLeave) \
    X("seaFightState", SeaFightState) \
    X("seaFightNewRound", SeaFightNewRound) \
    X("seaFightRepaired", SeaFightRepaired) \
    X("seaFightRecommendation", SeaFightRecommendation) \
    X("queueInfo", QueueInfo) \
    X("queueUpdated", QueueUpdated) \
    X("queueDeclined", QueueDeclined) \
    X("queueHidden", QueueHidden) \
    X("queueRequest", QueueRequest) \
    X("punishmentInfo", PunishmentInfoEvent) \
    X("gagSet", GagSetEvent) \
    X("gagUnset", GagUnsetEvent) \
    X("chatUsers", ChatUsers) \
    X("chatUsersDiff", ChatUsersDiff) \
    X("chatMessage", ChatMessage) \
    X("npcDialog", NpcDialog) \
    X("taskInfo", TaskInfo) \
    X("taskGoalInfo", TaskGoalInfo) \
    X("notification", NotificationEvent) \
    X("processResults", ProcessResultsEvent) \
    X("calendarDiff", CalendarDiffEvent) \
    X("eventsInfo", EventsInfoEvent) \
    X("eventUpdated", EventUpdatedEvent) \
    X("bonusInfo", BonusInfoEvent) \
    X("userAction", UserActionEvent) \
    X("actionDialog", ActionDialogEvent) \
    X("socEvent", SocEvent) \
    X("dockStateChanged", DockStateChanged) \
    X("dockInfo", DockInfo) \
    X("shipStateChanged", ShipStateChanged) \
    X("shipInfo", ShipInfo) \
    X("shipDrop", ShipDrop) \
    X("shipItemInfo", ShipItemInfo) \
    X("shipItemDrop", ShipItemDrop) \
    X("shipsDetected", ShipsDetected) \
    X("shipsDisappeared", ShipsDisappeared) \
    X("shipInvite", ShipInvite) \
    X("shipInviteExpired", ShipInviteExpired) \
    X("shipInviteDeclined", ShipInviteDeclined) \
    X("addShipBuff", AddShipBuff) \
    X("dropShipBuff", DropShipBuff) \
    X("diceInfo", DiceInfo) \
    X("diceRollInfo", DiceRollInfo) \
    X("achievementInfo", AchievementInfo) \
    X("achievementDrop", AchievementDrop)

namespace {
namespace serverEventFactory {

using Creator = std::shared_ptr<BaseEvent> (*)(const core::Amf&);

template <class T>
std::shared_ptr<BaseEvent> create(const core::Amf& message)
{
    return std::make_shared<T>(message);
}

const std::unordered_map<std::string, Creator>& creators()
{
#define SERVER_EVENT_CREATOR_(name, Class) {name, &create<Class>},
    static const std::unordered_map<std::string, Creator> table{SERVER_EVENT_KINDS(SERVER_EVENT_CREATOR_)};
#undef SERVER_EVENT_CREATOR_
    return table;
}

} // namespace serverEventFactory
} // namespace

std::shared_ptr<BaseEvent> createServerEvent(const core::Amf& message)
{
    if (!message.isArray())
        return nullptr;
    const core::Amf* evt = message.find("evt");
    if (!evt)
        return nullptr;
    const auto& table = serverEventFactory::creators();
    auto it = table.find(evt->toString());
    if (it == table.end())
        return nullptr;
    return it->second(message);
}
