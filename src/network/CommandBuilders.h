#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace core {
class Amf;
}
struct ProcessStoreItem;

// The shared command builders: each turns its arguments into one command
// object and hands it to VeskuServer::sendServerCommand (quiet = false).
// Main thread only.

// The player a confirmed action is aimed at (fields of the player record).
struct ConfirmTarget {
    std::string nick;
    int32_t kind = 0;
    int32_t level = 0;
    int32_t rank = 0;
    int32_t rank2 = 0;
};

// One of the player's buffs, in the order of the player's buff map.
struct BuffEntry {
    int32_t id = 0;
    int32_t itemTplId = 0;
};

void sendProcessLink(int32_t linkId, bool teleport);
void sendAttackUser(const std::string& nick);
void sendAttack(const std::string& fightId, int32_t team, int32_t assaultId);
void sendFightList();
void sendStoreSteps(const std::set<std::string>& steps);
void sendAssault(const std::string& nick, int32_t assaultId);
void sendClanAssault(const std::string& nick, int32_t assaultId);
void sendHealRequest(const std::string& nick, const std::vector<int32_t>& injuries, int32_t cost);
void sendDeclineHealRequest(const std::string& nick);
void sendFriendRequest(const std::string& nick);
void sendRaidRequest(const std::string& nick);
void sendRemoveRaidMember(const std::string& nick);
void sendDissolveRaid();
void sendSetMode(const std::string& mode, int32_t value);
void sendProcessAction(const std::string& token, const std::map<std::string, std::string>& params,
                       const ConfirmTarget& user);
int32_t sendGetUserPubData(const std::string& nick);
void sendPartyRequest(const std::string& nick);
void sendRemovePartyMember(const std::string& nick);
void sendDissolveParty();
void sendDropToPartyMember(const std::string& itemId, int32_t count, const std::string& nick);
void sendVoteForItem(const std::string& itemId, int32_t vote);
void sendGetClanDescription();
void sendClanSetExchangeRate(int32_t rate);
void sendClanExchangeMoney(int32_t real, int32_t game, bool cancel);
void sendMoneyToClan(int32_t game, int32_t real);
void sendMoneyFromClan(int32_t game, int32_t real);
void sendPayClanTax();
void sendGetClanList();
void sendEditClanRole(const std::string& roleId, const std::string& title,
                      const std::map<std::string, bool>& permissions);
void sendDeclineClanAllianceRequest(int32_t clanId);
void sendChangeUserClanRole(const std::string& nick, const std::string& roleId);
void sendTradeStart(const std::string& nick);
void sendTradeCancel();
void sendWaterFarmPoint(int32_t farmPointId);
void sendSetNetOnFarmPoint(int32_t farmPointId, const std::string& itemId);
void sendGatherFarmPoint(int32_t farmPointId, bool cleanup);
void sendDefendFarmPoint(int32_t farmPointId, int32_t cost, const std::vector<int32_t>& path);
void sendItemToSlots(const std::string& itemId, const core::Amf& options);
void sendItemToBelt(const std::string& itemId, const std::string& place);
void sendItemToMoroksBelt(const std::string& itemId);
int32_t sendItemToBag(const std::string& itemId, const std::string& place, int32_t count, int32_t houseId,
                      bool area);
void sendItemToChest(const std::string& itemId, int32_t count, int32_t houseId);
int32_t sendUseItem(const std::string& itemId, const std::string& place);
void sendUpgradeItem(const std::string& itemId, int32_t upgradeId);
void sendDropItem(const std::string& itemId, const std::string& place, int32_t count, bool destruct);
void sendRepairItem(const std::string& itemId);
void sendDropGift(int32_t giftId);
void sendExchangeCollection(int32_t collectionId);
void sendDropBuff(int32_t kind, const std::vector<BuffEntry>& buffs);
void sendQueueJoin(int32_t queueTplId, int32_t team, int32_t bid);
void sendQueueDecline(int32_t queueId);
void sendGetBonus(const std::string& type);
// The seq, or -1 when nothing was sent.
int32_t sendProcessStore(int32_t npcId, const std::string& beltPlace, int32_t beltItemTplId,
                         const std::vector<ProcessStoreItem>& items);
// Returns the seq, -1 when refused.
int32_t sendFinishTask(int32_t taskId, int32_t awardId, int32_t additionalAwardId, bool sellItems);
void sendBuyTaskGoal(int32_t taskGoalId);
void sendTeleport(int32_t areaId, int32_t cost, const std::vector<int32_t>& path);
void sendRentHouse(int32_t houseId, bool buy);
void sendUndress(const std::string& place);
void sendUnequipShip(const std::string& shipId, const std::string& itemId);
void sendShipInvite(const std::string& nick);
void sendPartyExchangeRoles(const std::string& firstNick, const std::string& secondNick);
void sendPartyChangeRole(const std::string& nick, int32_t roleId);
// Cancels the player's timed action; the seq, or -1 when nothing was sent.
int32_t sendInterruptAction();
