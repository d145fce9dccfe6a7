#pragma once

#include "core/EventListener.h"
#include "core/ExpressionObject.h"
#include "player/Bag.h"
#include "player/BgVO.h"
#include "player/ChatVO.h"
#include "player/ClanVO.h"
#include "player/CpyItemsCL.h"
#include "player/DockVO.h"
#include "player/ShipVO.h"
#include "player/DragonVO.h"
#include "player/FightResultsCL.h"
#include "player/HeroRaid.h"
#include "player/UserSlots.h"
#include "player/TaskVO.h"
#include "player/PlayerQueue.h"
#include "data/ComplaintData.h"
#include "data/AmfLongMap.h"
#include "player/ActiveEvents.h"
#include "data/AmfMap.h"
#include "data/AmfRecord.h"
#include "data/BaseUser.h"
#include "data/BaseUserGift.h"
#include "data/BuffData.h"
#include "data/DailyBonus.h"
#include "data/FightResultVO.h"
#include "data/NpcItem.h"
#include "data/PartyVO.h"
#include "data/UserFullPubData.h"
#include "data/UserHouse.h"
#include "data/UserLooks.h"
#include "data/UserMoneyBonus.h"
#include "protocol/AccessType.h"
#include "protocol/CalendarItem.h"
#include "protocol/FollowedQuestType.h"
#include "protocol/GagSet.h"
#include "protocol/Loan.h"
#include "protocol/Mode.h"
#include "protocol/OnlineBonus.h"
#include "protocol/Preset.h"
#include "protocol/UserInfoRecipe.h"
#include "data/QueueData.h"
#include "player/UserFarmPointVO.h"
#include "protocol/Bonus.h"
#include "protocol/UserTracking.h"

#include <memory>

#include <map>
#include <set>
#include <string>
#include <vector>

// The logged-in player. This holds the state that the conditions and
// formulas of the static data read; the server's updates fill it.
class Area;
class PartyData;
class BaseEvent;
class EnterReply;
class ItemInfo;
class EventDispatcher;
class Farm;
class FarmPoint;
class GoalData;
class HeroFarmPoint;
class TaskData;
class UserFarmPointVO;
class UserInfo;

class UserVO;

// True while the player's battleground runs a phase whose panel type is
// "wellFightPanel".
bool isWellFightArea(const UserVO& user);

class UserVO : public ExpressionObject, public EventListener {
public:
    // Runs the "init" reset and subscribes on Model to the payment, reset and
    // server event codes.
    UserVO();
    UserVO(const UserVO&) = delete;
    UserVO& operator=(const UserVO&) = delete;
    ~UserVO() override;

    // Returns the record to the state of a player the server has told nothing
    // yet. "reset" also stops the fight results' ticks and queues
    // Evt::UserState; "userState" queues Evt::UserState and then
    // Evt::UserStateLoaded; any other reason only clears.
    void reset(const std::string& reason);

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // Applies one server event to the model, then passes it to the three
    // update stages in order.
    void applyUpdates(const std::shared_ptr<BaseEvent>& event);
    void applyActions(const std::shared_ptr<BaseEvent>& event);
    void applyClanUpdates(const std::shared_ptr<BaseEvent>& event);
    void applyInventoryUpdates(const std::shared_ptr<BaseEvent>& event);
    // The enter reply's flags: the guest registration window, then the
    // re-login alert with its cancel button.
    void applyEnterReplyFlags(const EnterReply& reply);
    // The bag takes the item; queues Evt::ItemInfo.
    void applyItemInfo(const std::shared_ptr<ItemInfo>& info);
    // The bag loses the item; one dropped while a fight runs is kept in
    // droppedInFightItems. Queues Evt::ItemDrop.
    void applyItemDrop(const std::string& id);

    // The "moneyIncome" tile: the amount as {money N, 1} or {real N, 1}.
    void showMoneyIncomeNotification(int32_t amount, bool premium);
    // The "curse" tile for a new buff whose injury is a curse (slot 47185);
    // called before the buff is stored.
    void showCurseNotification(const BuffData& buff);
    // The "outOfItem" tile for a used-up belt or automatic-use item, when the
    // account wants it and the global store sells the item (or its pack).
    void dropAutoUseItem(const ItemData* item);
    // Runs dropAutoUseItem over the items dropped during the fight, then
    // forgets them; the main window calls it when it enters the location.
    void dropAutoUseItemsOfFight();

    // Questions the windows and the send path ask; a missing table row,
    // member or record gives the neutral answer.
    // On an unfinished battleground whose phase shows that panel.
    bool isSeaFightPhase() const;
    bool isAncientCapitalPhase() const;
    // On an unfinished battleground whose template denies item drops and sales.
    bool isBattlegroundItemTradeDenied() const;
    bool isInterfaceHiddenForBattleground() const;
    bool isSelf(const BaseUser* user) const;
    // Only while the player has a party (raid), whatever the lists hold.
    bool isPartyMember(const BaseUser& user) const;
    bool isPartyLeader() const;
    bool isRaidLeader() const;
    // The level reaches (or with exact, equals) the "tradeMinLevel" setting.
    bool isLevelReached(bool exact) const;
    // The same against the party settings' "minLevel".
    bool isPartyLevelReached(bool exact) const;
    // Real money for the "real" money type, else game money; never below 0.
    int32_t getMoneyOf(int32_t moneyType) const;
    // The group's "maxCnt" minus the purchases recorded for it (not clamped);
    // -1 when the offer's group is not in "npcItemGroups".
    int32_t getNpcItemGroupRemaining(const NpcItem& offer) const;
    // The "mountId" of the first buff (by id) whose item template has one.
    int32_t getEquippedMountId() const;
    bool hasNoPartyBuff() const;
    bool isAutoUse(int32_t itemTplId) const { return autoUseItemTpls.count(itemTplId) != 0; }
    bool isMechanoidKind(int32_t value) const;
    // A bag item in the mech slot whose template is of the healer kind.
    bool hasMechHealer() const;
    const Area* getCurrentArea() const;
    // Agility grows like the hit points, from 0 at agilT0 to the "maxAgil"
    // skill at agilT1, on the server clock.
    double getCurrentAgility() const;
    // The lowest id of the "npcActions" whose expiry attribute lies after the
    // server time; 0 when none runs.
    int32_t findActiveTimedNpcAction() const;
    // 0 not rented, 1 rent over, 2 rented, 3 bought or always available (a
    // clan house: 0). showAlert tells the first two in the "Сундук" alert.
    int32_t checkRentedChest(int32_t houseId, bool showAlert) const;

    // Leaves the party: empties it, empties the chat users panel's party list
    // when it shows one (announcing the party channel gone), queues
    // Evt::PartyInfo.
    void clearParty();
    // A whole party state: fields, items, members; queues Evt::PartyChanged.
    void applyPartyInfo(const PartyData& data);
    // The mentors in key order; queues Evt::MentorsUpdated.
    void setMentorsMembers(const AmfLongMap<BaseUser>& members);
    // Lists the friend as online, replacing an entry of that nick, and adds
    // its row to the friends list when the panel shows one.
    void addFriend(const BaseUser& user);
    // Ends the raid; the raid list, when shown, loses its channel and is
    // refreshed.
    void clearRaid();
    void clearMentors();
    void removeMentorsTicket(int32_t id);
    // An empty clan record; the caller announces the change.
    void clearClan() { clan = ClanVO(); }

    // Stores the kind and queues Evt::KindChanged, also for the same kind.
    void setKind(int32_t value);

    // Money as stored: -1 until the server has sent it.
    int32_t getStoredMoney() const { return money; }
    int32_t getStoredRealMoney() const { return realMoney; }

    // Current hit points: they grow linearly from 0 at hpT0 to the maximum at
    // hpT1 on the server clock.
    int32_t getHp() const override;
    // The "maxHp" of skills, truncated; 0 when absent.
    int32_t getMaxHp() const override;
    int32_t getLevel() const override { return level; }
    int32_t getId() const override { return id; }
    int32_t getBotTplId() const override { return botTplId; }
    int32_t isAllyArea() const override;
    int32_t isEnemyArea() const override;
    int32_t hasDragon() const override { return dragon.getTemplate() ? 1 : 0; }
    int32_t getKind() const override { return kind; }
    int32_t getAreaId() const override { return areaId; }
    int32_t getGender() const override { return gender; }
    int32_t getTrend() const override { return trend; }
    // In a clan whose war opponent is known.
    int32_t isClanInWar() const override { return clan.id != 0 && clan.inWar.getId() != 0 ? 1 : 0; }
    double getAttr(const std::string& name) const override;
    int32_t getRank() const override { return rank; }
    int32_t getRank2() const override { return rank2; }
    int32_t getRealMoney() const override { return realMoney < 0 ? 0 : realMoney; }
    int32_t getMoney() const override { return money < 0 ? 0 : money; }
    ExpressionObject* getClan() const override { return const_cast<ClanVO*>(&clan); }
    int32_t getClanId() const override { return clan.id; }
    int32_t hasBuff(int32_t itemTplId) const override;
    const std::string& getName() const override { return nick; }

    const ClanVO& getClanVO() const { return clan; }
    const DragonVO& getDragon() const { return dragon; }
    DragonVO& getDragon() { return dragon; }
    const Bag& getBag() const { return bag; }
    // How many of the badge the player holds: the bag's items of the badge's
    // item template; 0 for an unknown badge.
    int32_t getBadgeCount(int32_t badgeId) const;
    const DockVO& getDock() const { return dock; }
    const UserMoneyBonus& getMoneyBonus() const { return moneyBonus; }
    const BgVO& getBg() const { return bg; }

    // The progress of the goal in any of the player's tasks; null when none.
    const GoalVO* findTaskGoal(int32_t goalId) const;
    // A punishment of the "prison" type is in force.
    bool isInPrison() const;
    // The "trend" of the first item worn in the dragon form whose template
    // has one; 0 when none.
    int32_t getDragonformItemValue() const;

    std::string nick;
    int32_t id = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t gender = 0;
    int32_t honor = 0;
    int32_t honor2 = 0;
    bool admin = false;
    int32_t activeFarmProf = 0;
    int32_t profChangeCnt = 0;
    int32_t rank = 0;
    int32_t rank2 = 0;
    int32_t repRankId = 0;
    int32_t areaId = 0;
    // Copper and hundredths; -1 while unknown.
    int32_t money = -1;
    int32_t realMoney = -1;
    int32_t kind = 0;
    int32_t trend = 0;
    int32_t botTplId = 0;
    int32_t fashionId = 0;
    int32_t fashionBgId = 0;
    int32_t pendingFashionId = 0;
    int32_t pendingFashionBgId = 0;
    // Seq of the "setFashion" command awaiting its reply; 0 when none.
    int32_t pendingFashionSeq = 0;
    double agilT0 = 0.0;
    double agilT1 = 0.0;
    double hpT0 = 0.0;
    double hpT1 = 0.0;
    double instAgilT0 = 0.0;
    double instAgilT1 = 0.0;
    bool veryFirstLogin = false;
    bool forceLinkedApplied = false;
    bool invis = false;
    std::string activeBelt = "belt";
    std::string activeLinkedList = "linked";
    AmfLongMap<int32_t> parts;
    AmfMap<double> skills;
    std::map<std::string, double> attrs;
    int32_t beltPurchaseSeq = 0;
    int32_t trackedEventPanelId = 0;
    int32_t reservedCounter = 0;
    Loan loan;
    int32_t maxLoan = 0;
    int32_t payOffLoanSeq = 0;
    // While set the send path refuses the commands a timed action blocks.
    bool timedActionRunning = false;
    bool freegoldStatus = false;
    std::vector<int32_t> fashionIds;
    std::vector<int32_t> fashionBgIds;
    AccessType access;
    std::map<int32_t, std::vector<std::pair<NpcItem, int32_t>>> pendingNpcPurchases;
    AmfLongMap<int32_t> npcItemGroups;
    AmfLongMap<double> npcItemGroupsExpiration;
    DailyBonus dailyBonus;
    OnlineBonus onlineBonus;
    std::vector<int32_t> book;
    std::map<int32_t, TaskVO> tasks;
    // By buff id; field 1 the template of the item that gave the buff.
    std::map<int32_t, BuffData> buffs;
    AmfLongMap<int32_t> areaLinks;
    std::map<int32_t, Preset> itemPresets;
    Preset pendingPreset;
    int32_t pendingPresetSeq = 0;
    AmfRecord npcDialogNpc;
    AmfRecord npcDialogPoints;
    std::vector<int32_t> bagFilterTypes;
    std::vector<int32_t> bagFilterCheckedTypes;
    std::vector<int32_t> bagFilterQualities;
    int32_t bagFilterMinLevel = 0;
    int32_t bagFilterMaxLevel = 0;
    std::vector<int32_t> linked;
    std::vector<int32_t> linked2;
    std::vector<int32_t> belt;
    std::vector<int32_t> belt2;
    std::vector<int32_t> moroksBelt;
    std::vector<int32_t> storeFavorites;
    AmfLongMap<CalendarItem> calendar;
    std::map<int32_t, int32_t> autoUseItemTpls;
    std::map<int32_t, int32_t> mounts;
    PartyVO party;
    std::vector<BaseUser> mentors;
    AmfLongMap<FollowedQuestType> followedQuests;
    AmfLongMap<UserInfoRecipe> recipes;
    UserLooks looks;
    UserLooks triedLooks;
    GagSet gag;
    // By punishment id; while not empty the send path refuses the commands a
    // punishment blocks.
    std::map<int32_t, AmfRecord> punishments;
    BaseUser married;
    AmfLongMap<BaseUserGift> gifts;
    std::set<int32_t> availableGifts;
    AmfLongMap<std::string> availableSmiles;
    std::map<int32_t, AmfRecord> mentorsTickets;
    std::vector<BaseUser> friends;
    double complaintsSeenTime = 0.0;
    double mentorsTicketsSeenTime = 0.0;
    HeroRaid raid;
    bool mentorsPresent = false;
    AmfMap<bool> ignoreList;
    AmfMap<bool> mapSettingsMobile;
    AmfMap<bool> socShareSelectedNets;
    core::Amf storeSettingsMobile;
    core::Amf bottomPanelSettingsMobile;
    core::Amf chatSettings;
    core::Amf slotsMobile;
    core::Amf fightlistSettings;
    core::Amf playersTabsFilters;
    core::Amf tutorials;
    core::Amf fightSpellsDisabled;
    core::Amf eventTasks;
    core::Amf globalSettings;
    core::Amf collectionsWindowFilterSettings;
    bool chatState = false;
    // The expiry time of the player's chest bonus; above 0: a bonus exists.
    double chestBonusExpireTime = 0.0;
    bool myShowDeadCheck = false;
    bool oppShowDeadCheck = false;
    AmfLongMap<UserHouse> houses;
    std::set<int32_t> housesAboutToExpire;
    bool tradeOpen = false;
    double instantKillTime = 0.0;
    bool reinitProcess = false;
    Mode mode;
    UserFullPubData pubData;
    bool pubDataMode = false;
    std::string pubDataNick;
    ActiveEvents activeEvents;
    bool activeEventsFlagA = false;
    bool activeEventsFlagB = true;
    // Per belt name, per item template: pieces still to be put back.
    std::map<std::string, std::map<int32_t, int32_t>> beltRefillCounts;
    FightResultVO lastFightResult;
    // Items dropped while a fight ran, for the automatic-use follow-up.
    std::vector<ItemData> droppedInFightItems;
    AmfLongMap<double> achievements;

    ClanVO clan;
    DragonVO dragon;
    // Filled with the 25 slots by the first server event; kept by resets.
    UserSlots::Table slots;
    Bag bag;
    // The items lying on the current location.
    CpyItemsCL areaItems;
    DockVO dock;
    UserMoneyBonus moneyBonus;
    BgVO bg;
    FightResultsCL fightResults;

    // ---- Chat, social lists and their queries
    // The location's chat users; routes every chat message to the chat tabs.
    ChatVO chat;
    // The friends, raid, party and mentors events: the lists change first,
    // then the chat users lists that exist are told and the tiles shown.
    // Other events are left alone.
    void applySocialListEvent(const BaseEvent& event);
    // The own team when the user is among the battleground's users (the
    // player's side), else the other team (3 minus the own).
    int32_t getBattlegroundTeamOf(const BaseUser& user) const;
    // The global store's offer of the item's pack when the player can pay
    // it in game or real money; null otherwise.
    const NpcItem* findAffordableItemPrice(int32_t itemTplId) const;
    // The goal's progress in the player's task of the goal's "taskGoals" row;
    // null when the row, the task or the goal is missing.
    const GoalVO* findTaskGoalProgress(int32_t goalId) const;
    // The ship whose crew the player's party is (the party of the seaport's
    // crew template whose id is a ship key); empty otherwise.
    std::string getCrewShipKey() const;

    // Clan, trade and tracking.
    // Members are compared by nick; a player in no clan (id 0) has neither
    // members nor permissions.
    bool isClanMember(const BaseUser& user) const;
    bool isClanLeader() const;
    // The player's own member record: the leader has every permission, any
    // other member those its role's map sets true.
    bool hasClanPermission(const std::string& permission) const;
    bool clanMemberHasPermission(const BaseUser& member, const std::string& permission) const;
    // The user's clan is the one the player's clan fights (or, with the clan's
    // alliance assault flag, one an allied clan fights); never while the
    // active events block clan assaults.
    bool isEnemyClanMember(const BaseUser& user) const;
    // An invitation into the inviter's clan, as a notification tile.
    void showClanInvitation(const BaseUser& inviter);
    // Another clan's alliance request, as a notification tile.
    void showClanAllianceRequest(const ClanChatData& from);

    // The players the player follows, one entry per target nick.
    std::vector<UserTracking> userTracking;
    // The farm points of the current location that are not the clan's.
    ClanVO::FarmPointMap areaFarmPoints;

    // ---- Docks and ships
    DockVO& getDock() { return dock; }
    // The player stands in the seaport's dock area.
    bool isInDockArea() const;
    // Why the player may not act on the ship, translated; empty when the
    // player may. In order: the ship is away from the pier, the player lacks
    // the shipwright permission, the ship is not of the player's dock, the
    // player is neither in the dock area nor of the ship's crew.
    std::string checkShipAction(const ShipVO& ship) const;

    // ---- Progress, queues, farm points and account events
    // "addAttr": reputation ranks crossed (ordinary ones in repRankId), the
    // attributes, a timed NPC action started; queues 159, 158, 151, 150.
    void applyAddAttr(const AmfMap<int32_t>& amounts);
    // Merges the record into the stored queue of its id (joined only ever
    // set here); true when the queue was stored before.
    bool updateQueue(const QueueData& record, bool joined);
    void applyTaskInfo(const TaskData& record);
    void applyTaskGoalInfo(const GoalData& record);
    // Targets the first following task's next goal when no task carries a
    // target, then queues the tutorial requests of the open goals.
    void refreshTaskPointers();
    // Makes the goal the target (0 or an unknown goal clears it); queues
    // Evt::TaskInfo per task changed and, with store, stores the target.
    void setTargetTaskGoal(int32_t goalId, bool store);
    // Stores the current target as "targetTaskGoalId".
    void storeTargetTaskGoal();
    // The target goal of the first task (by id) that has one; 0 when none.
    int32_t getTargetTaskGoalId() const;
    // "finishTask" once while the task stays among the tasks; a refused send
    // is not remembered.
    void sendFinishTaskOnce(int32_t taskId);
    // A farm point into the player's or, for clan war, Sidians and
    // lighthouse points, the clan's map (areaPoint: the area maps).
    void applyFarmPointUpdate(int32_t pointId, const HeroFarmPoint& record, bool areaPoint);

    // Profession ranks and farm points. A missing row gives the neutral
    // answer.
    bool canAddFarmPoint() const;
    // The "quality" of the last rank reached in the farm's profession; -1
    // below every rank.
    int32_t getProfessionRank(const Farm* farm) const;
    // Points still missing for the rank the point's resource needs
    // (negative when exceeded); 0 when unknown.
    int32_t getPointsToResourceRank(const FarmPoint* point) const;
    // Points missing for the rank the point needs, never below 0: 0 means
    // the player may work the point.
    int32_t hasFarmPointProfessionLevel(const FarmPoint* point) const;
    // The points on the map that need attention, under the world map's
    // switches.
    int32_t getFilteredActiveFarmPoints(int32_t mapId) const;

    // The player's points of reputation `reputationId`: the value of its
    // attribute; 0 when absent.
    double getReputationPoints(int32_t reputationId) const;

    std::map<int32_t, PlayerQueue> queues;
    std::map<int32_t, std::shared_ptr<UserFarmPointVO>> farmPoints;
    // By complaint key; kept by resets.
    std::map<std::string, ComplaintData> complaints;
    // Tasks whose "finishTask" went out; kept across resets and pruned when
    // a task leaves the active tasks.
    std::set<int32_t> finishTaskSent;

private:
    bool applyProgressUpdate(const std::shared_ptr<BaseEvent>& event);
    bool applyAccountEvent(const std::shared_ptr<BaseEvent>& event);
    void writeGagLine(bool set, const std::string& reason);

public:
    // ---- NPC purchases, equipment and presets
    // (NPC item, count) in the order bought.
    using NpcPurchase = std::vector<std::pair<NpcItem, int32_t>>;
    // One offer: refused in the alert while its group is exhausted (the
    // count bought reached the group's "maxCnt"), else buyNpcItems with no
    // belt place.
    void buyNpcItem(const NpcItem& npcItem, int32_t count, const std::string& confirmText);
    // Refuses in the alert what the record already rules out (a restricted
    // offer, a missing badge, too little money), asks the confirmation text
    // first when given, then sends one "processStore" for the whole list and
    // keeps it under the command's seq. True when sent or asked; false when
    // refused or nothing was sent.
    bool buyNpcItems(const NpcPurchase& items, const std::string& beltPlace, const std::string& confirmText);
    // The reply to a purchase: one Evt::NpcItemsBought per item bought, the
    // group counts and the belt check; a seq that no purchase waits for is
    // handed on as Evt::NpcStoreReply.
    void applyNpcPurchaseResult(int32_t seq, bool status, const AmfLongMap<NpcItem>& npcItems);

    // The pending preset stored under its id (or removed), the window told,
    // the pending state cleared.
    void finishSavePreset();
    void finishEquipPreset();
    void finishRemovePreset();
    void failPresetCommand(const std::string& process);

    // Checks the item against the wearer (player, dragon, selected mount or
    // ship) and sends the equip command; a refusal is an alert.
    void equipItem(const ItemData& item);
    // Exactly one class-bound item is worn ("dragonform" or "slots") and its
    // slot bits meet the target slot's mask: the new item may replace it.
    bool isClassSwapAllowed(int32_t slotId) const;
    // The item worn in that slot by the selected mount or ship, or by the
    // player; an empty item when none.
    ItemData getMountItemData(int32_t slotId) const;
    void setFashion(int32_t fashionIdToSet, int32_t fashionBgIdToSet);
    void setAutoUse(int32_t itemTplId);
    void unsetAutoUse(int32_t itemTplId);
    // Starts a save only while no preset command waits.
    void saveItemPreset(const Preset& preset, bool renameOnly);
    // Answers the open NPC conversation's point.
    void processQuest(int32_t pointId);
    void getUserFullPubData(const std::string& nickToShow, bool compare);
    void setHideClanInfo(bool hide);
    void setTrackedEventPanel(int32_t panelId);

public:
    // ---- User state, server-stored custom data, settings and belts ----
    // Applies one "userInfo": with "userState" the whole state after a reset
    // of the model, otherwise the members it carries. Queues each change.
    void applyUserState(const std::shared_ptr<UserInfo>& info);
    // Restores one custom-data entry (the Base64 text of one AMF3 value);
    // an undecodable text changes nothing and queues nothing.
    void applyCustomData(const std::string& key, const std::string& value);
    // One AMF3 value from a custom-data text: white space anywhere, "=" only
    // as final padding; false when the text or the value does not decode.
    static bool decodeCustomDataValue(const std::string& text, core::Amf& value);
    // The first log-in judgement of a user state's custom data: stores
    // "veryFirstLogin" false and places the forced linked items once.
    void applyFirstLogin(const AmfMap<std::string>& custom);
    // Sends "storeCustomData" with the Base64 of the value's AMF3 bytes.
    void storeCustomData(const core::Amf& value, const std::string& key);
    // Stores "linked", "linked2", "belt", "belt2" or "moroksBelt" under the
    // name + "Articles"; other names store nothing.
    void storeBelt(const std::string& listName);
    // A belt list as stored: positions in decimal -> template ids; an empty
    // list is the undefined value.
    static core::Amf beltValue(const std::vector<int32_t>& list);

    void setStoreSettings(bool hide, int32_t trend, bool basket);
    void setBottomPanelBelt(const std::string& beltName);
    void markSlotItemSeen(const std::string& slot, const std::string& key);
    bool isSlotItemNew(const std::string& slot, const std::string& key) const;
    void setFightlistSetting(const std::string& key, bool value);
    void setPlayersTabsFilter(const std::string& key, const core::Amf& value);
    void markTutorialDone(const std::string& key);
    void setEventTaskValue(int32_t taskId, double value);
    void setCollectionsWindowFilterSettings(const core::Amf& value);
    void storeGlobalSettings();
    void setChatState(bool open);
    void setMapSetting(const std::string& key, bool value, bool store);
    void setStoreFavorite(int32_t itemId, bool add);
    // The "storeFavorites" value: {globalStoreNpc: {"0": id, "1": id, ...}}.
    core::Amf storeFavoritesValue() const;
    // A spell switched off in "fight_spells_disabled".
    bool getCustomFlag(int32_t spellId) const;

    // "belt", "belt2"; any other name the moroks belt.
    std::vector<int32_t>& getBeltList(const std::string& name);
    int32_t findBeltIndex(int32_t itemTplId, const std::string& beltName) const;
    // Where the item (or a pack whose "packItemTplId" it is) sits: the active
    // belt first, then the moroks belt; the pack's template when found
    // through a pack, else 0. An empty name when nowhere.
    std::pair<std::string, int32_t> findItemOnBelts(int32_t itemTplId) const;
    void addToBelt(int32_t itemTplId, const std::string& beltName);
    void removeFromBelt(int32_t itemTplId, const std::string& beltName);
    bool moveInList(int32_t itemTplId, const std::string& listName, int32_t direction);
    void addLinkedItem(int32_t itemTplId, const std::string& listName);
    void removeLinkedItem(int32_t itemTplId, const std::string& listName);
    void setActiveBelt(const std::string& beltName, bool store);
    int32_t getFreeBeltSpace() const;
    int32_t getFreeMoroksBeltSpace() const;

    Bonus dailyBonusState;
    // The empties of a reset for the members of this block.
    void resetUserStateMembers();
};
