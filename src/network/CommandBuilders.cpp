#include "network/CommandBuilders.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "core/ExpressionContext.h"
#include "core/ExpressionTree.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/store/ProcessStoreItem.h"
#include "gui/windows/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

namespace commandbuilders_detail {

core::Amf command(const char* name)
{
    core::Amf c = core::Amf::makeArray();
    c["cmd"] = name;
    return c;
}

int32_t send(const core::Amf& c) { return VeskuServer::instance().sendServerCommand(c, false); }

// A list member that is always present carries undefined when empty.
core::Amf intList(const std::vector<int32_t>& values)
{
    if (values.empty())
        return core::Amf();
    core::Amf list = core::Amf::makeArray();
    for (int32_t v : values)
        list.push_back(core::Amf(v));
    return list;
}

core::Amf nickCommand(const char* name, const std::string& nick)
{
    core::Amf c = command(name);
    c["nick"] = nick;
    return c;
}

} // namespace commandbuilders_detail


void sendProcessLink(int32_t linkId, bool teleport)
{
    core::Amf c = commandbuilders_detail::command("processLink");
    c["id"] = core::Amf(linkId);
    c["teleport"] = core::Amf(teleport);
    commandbuilders_detail::send(c);
}

void sendAttackUser(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("attackUser", nick)); }

void sendAttack(const std::string& fightId, int32_t team, int32_t assaultId)
{
    core::Amf c = commandbuilders_detail::command("attack");
    c["fightId"] = fightId;
    c["team"] = core::Amf(team);
    if (assaultId != 0)
        c["assaultId"] = core::Amf(assaultId);
    commandbuilders_detail::send(c);
}

void sendFightList() { commandbuilders_detail::send(commandbuilders_detail::command("fightList")); }

void sendStoreSteps(const std::set<std::string>& steps)
{
    if (steps.empty())
        return;
    core::Amf c = commandbuilders_detail::command("storeSteps");
    core::Amf list = core::Amf::makeArray();
    for (const std::string& s : steps)
        list.push_back(core::Amf(s));
    c["steps"] = list;
    commandbuilders_detail::send(c);
}

void sendAssault(const std::string& nick, int32_t assaultId)
{
    core::Amf c = commandbuilders_detail::nickCommand("assault", nick);
    c["assaultId"] = core::Amf(assaultId);
    commandbuilders_detail::send(c);
}

void sendClanAssault(const std::string& nick, int32_t assaultId)
{
    core::Amf c = commandbuilders_detail::nickCommand("clanAssault", nick);
    c["assaultId"] = core::Amf(assaultId);
    commandbuilders_detail::send(c);
}

void sendHealRequest(const std::string& nick, const std::vector<int32_t>& injuries, int32_t cost)
{
    core::Amf c = commandbuilders_detail::command("healRequest");
    if (!nick.empty())
        c["nick"] = nick;
    c["injuries"] = commandbuilders_detail::intList(injuries);
    if (cost >= 0)
        c["cost"] = core::Amf(cost);
    commandbuilders_detail::send(c);
}

void sendDeclineHealRequest(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("declineHealRequest", nick)); }
void sendFriendRequest(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("sendFriendRequest", nick)); }
void sendRaidRequest(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("sendRaidRequest", nick)); }
void sendRemoveRaidMember(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("removeRaidMember", nick)); }
void sendDissolveRaid() { commandbuilders_detail::send(commandbuilders_detail::command("dissolveRaid")); }

void sendSetMode(const std::string& mode, int32_t value)
{
    core::Amf c = commandbuilders_detail::command("setMode");
    c["mode"] = mode;
    if (mode == "langs" || mode == "pushFilter")
        c["toggle"] = core::Amf(value);
    else
        c["toggle"] = core::Amf(value != 0);
    commandbuilders_detail::send(c);
}

void sendProcessAction(const std::string& token, const std::map<std::string, std::string>& params,
                       const ConfirmTarget& user)
{
    core::Amf c = commandbuilders_detail::command("processAction");
    c["token"] = token;
    if (!params.empty()) {
        core::Amf p = core::Amf::makeArray();
        for (const auto& kv : params)
            p[kv.first] = kv.second;
        c["params"] = p;
    }
    if (!user.nick.empty()) {
        core::Amf to = core::Amf::makeArray();
        to["nick"] = user.nick;
        to["kind"] = core::Amf(user.kind);
        to["level"] = core::Amf(user.level);
        to["rank"] = core::Amf(user.rank);
        to["rank2"] = core::Amf(user.rank2);
        c["confirmTo"] = to;
    }
    commandbuilders_detail::send(c);
}

int32_t sendGetUserPubData(const std::string& nick) { return commandbuilders_detail::send(commandbuilders_detail::nickCommand("getUserPubData", nick)); }
void sendPartyRequest(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("sendPartyRequest", nick)); }
void sendRemovePartyMember(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("removePartyMember", nick)); }
void sendDissolveParty() { commandbuilders_detail::send(commandbuilders_detail::command("dissolveParty")); }

void sendDropToPartyMember(const std::string& itemId, int32_t count, const std::string& nick)
{
    core::Amf c = commandbuilders_detail::command("dropToPartyMember");
    c["itemId"] = itemId;
    c["cnt"] = core::Amf(count);
    c["nick"] = nick;
    commandbuilders_detail::send(c);
}

void sendVoteForItem(const std::string& itemId, int32_t vote)
{
    core::Amf c = commandbuilders_detail::command("voteForItem");
    c["itemId"] = itemId;
    c["vote"] = core::Amf(vote);
    commandbuilders_detail::send(c);
}

void sendGetClanDescription() { commandbuilders_detail::send(commandbuilders_detail::command("getClanDescription")); }

void sendClanSetExchangeRate(int32_t rate)
{
    core::Amf c = commandbuilders_detail::command("clanSetExchangeRate");
    c["rate"] = core::Amf(rate);
    commandbuilders_detail::send(c);
}

void sendClanExchangeMoney(int32_t real, int32_t game, bool cancel)
{
    core::Amf c = commandbuilders_detail::command("clanExchangeMoney");
    if (real > 0)
        c["real"] = core::Amf(real);
    else if (game > 0)
        c["game"] = core::Amf(game);
    else
        c["cancel"] = core::Amf(cancel);
    commandbuilders_detail::send(c);
}

void sendMoneyToClan(int32_t game, int32_t real)
{
    core::Amf c = commandbuilders_detail::command("moneyToClan");
    c["game"] = core::Amf(game);
    c["real"] = core::Amf(real);
    commandbuilders_detail::send(c);
}

void sendMoneyFromClan(int32_t game, int32_t real)
{
    core::Amf c = commandbuilders_detail::command("moneyFromClan");
    if (game > 0)
        c["game"] = core::Amf(game);
    if (real > 0)
        c["real"] = core::Amf(real);
    commandbuilders_detail::send(c);
}

void sendPayClanTax() { commandbuilders_detail::send(commandbuilders_detail::command("payClanTax")); }
void sendGetClanList() { commandbuilders_detail::send(commandbuilders_detail::command("getClanList")); }

void sendEditClanRole(const std::string& roleId, const std::string& title,
                      const std::map<std::string, bool>& permissions)
{
    core::Amf c = commandbuilders_detail::command("editClanRole");
    if (!roleId.empty())
        c["roleId"] = roleId;
    c["title"] = title;
    core::Amf p = core::Amf::makeArray();
    for (const auto& kv : permissions)
        p[kv.first] = core::Amf(kv.second);
    c["permissions"] = p;
    commandbuilders_detail::send(c);
}

void sendDeclineClanAllianceRequest(int32_t clanId)
{
    core::Amf c = commandbuilders_detail::command("declineClanAllianceRequest");
    c["clanId"] = core::Amf(clanId);
    commandbuilders_detail::send(c);
}

void sendChangeUserClanRole(const std::string& nick, const std::string& roleId)
{
    core::Amf c = commandbuilders_detail::nickCommand("changeUserClanRole", nick);
    if (!roleId.empty())
        c["roleId"] = roleId;
    commandbuilders_detail::send(c);
}

void sendTradeStart(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("tradeStart", nick)); }
void sendTradeCancel() { commandbuilders_detail::send(commandbuilders_detail::command("tradeCancel")); }

void sendWaterFarmPoint(int32_t farmPointId)
{
    core::Amf c = commandbuilders_detail::command("waterFarmPoint");
    c["farmPointId"] = core::Amf(farmPointId);
    commandbuilders_detail::send(c);
}

void sendSetNetOnFarmPoint(int32_t farmPointId, const std::string& itemId)
{
    core::Amf c = commandbuilders_detail::command("setNetOnFarmPoint");
    c["farmPointId"] = core::Amf(farmPointId);
    if (!itemId.empty())
        c["itemId"] = itemId;
    commandbuilders_detail::send(c);
}

void sendGatherFarmPoint(int32_t farmPointId, bool cleanup)
{
    core::Amf c = commandbuilders_detail::command("gatherFarmPoint");
    c["farmPointId"] = core::Amf(farmPointId);
    c["cleanup"] = core::Amf(cleanup);
    commandbuilders_detail::send(c);
}

void sendDefendFarmPoint(int32_t farmPointId, int32_t cost, const std::vector<int32_t>& path)
{
    core::Amf c = commandbuilders_detail::command("defendFarmPoint");
    c["farmPointId"] = core::Amf(farmPointId);
    if (cost != 0)
        c["cost"] = core::Amf(cost);
    if (!path.empty())
        c["path"] = commandbuilders_detail::intList(path);
    commandbuilders_detail::send(c);
}

void sendItemToSlots(const std::string& itemId, const core::Amf& options)
{
    core::Amf c = commandbuilders_detail::command("itemToSlots");
    c["id"] = itemId;
    const core::Amf* mountId = options.find("mountId");
    if (mountId && mountId->toInt() != 0)
        c["mountId"] = core::Amf(mountId->toInt());
    const core::Amf* repair = options.find("repair");
    if (repair && repair->toBool())
        c["repair"] = core::Amf(true);
    commandbuilders_detail::send(c);
}

void sendItemToBelt(const std::string& itemId, const std::string& place)
{
    core::Amf c = commandbuilders_detail::command("itemToBelt");
    c["id"] = itemId;
    c["cnt"] = core::Amf(int32_t(1));
    c["place"] = place;
    commandbuilders_detail::send(c);
}

void sendItemToMoroksBelt(const std::string& itemId)
{
    core::Amf c = commandbuilders_detail::command("itemToMoroksBelt");
    c["id"] = itemId;
    c["cnt"] = core::Amf(int32_t(1));
    commandbuilders_detail::send(c);
}

int32_t sendItemToBag(const std::string& itemId, const std::string& place, int32_t count, int32_t houseId, bool area)
{
    core::Amf c = commandbuilders_detail::command("itemToBag");
    c["id"] = itemId;
    if (!place.empty())
        c["place"] = place;
    if (houseId != 0)
        c["houseId"] = core::Amf(houseId);
    c["cnt"] = core::Amf(count);
    if (area)
        c["area"] = core::Amf(true);
    return commandbuilders_detail::send(c);
}

void sendItemToChest(const std::string& itemId, int32_t count, int32_t houseId)
{
    core::Amf c = commandbuilders_detail::command("itemToChest");
    c["id"] = itemId;
    c["houseId"] = core::Amf(houseId);
    c["cnt"] = core::Amf(count);
    commandbuilders_detail::send(c);
}

int32_t sendUseItem(const std::string& itemId, const std::string& place)
{
    core::Amf c = commandbuilders_detail::command("useItem");
    c["id"] = itemId;
    c["place"] = place;
    return commandbuilders_detail::send(c);
}

void sendUpgradeItem(const std::string& itemId, int32_t upgradeId)
{
    core::Amf c = commandbuilders_detail::command("upgradeItem");
    c["id"] = itemId;
    c["itemUpgradeId"] = core::Amf(upgradeId);
    commandbuilders_detail::send(c);
}

void sendDropItem(const std::string& itemId, const std::string& place, int32_t count, bool destruct)
{
    core::Amf c = commandbuilders_detail::command("dropItem");
    c["id"] = itemId;
    c["place"] = place;
    c["cnt"] = core::Amf(count);
    if (destruct)
        c["destruct"] = core::Amf(true);
    commandbuilders_detail::send(c);
}

void sendRepairItem(const std::string& itemId)
{
    core::Amf c = commandbuilders_detail::command("repairItem");
    c["id"] = itemId;
    commandbuilders_detail::send(c);
}

void sendDropGift(int32_t giftId)
{
    core::Amf c = commandbuilders_detail::command("dropGift");
    c["id"] = core::Amf(giftId);
    commandbuilders_detail::send(c);
}

void sendExchangeCollection(int32_t collectionId)
{
    core::Amf c = commandbuilders_detail::command("exchangeCollection");
    c["id"] = core::Amf(collectionId);
    commandbuilders_detail::send(c);
}

void sendDropBuff(int32_t kind, const std::vector<BuffEntry>& buffs)
{
    for (const BuffEntry& buff : buffs) {
        if (buff.itemTplId == kind) {
            core::Amf c = commandbuilders_detail::command("dropBuff");
            c["id"] = core::Amf(buff.id);
            commandbuilders_detail::send(c);
            return;
        }
    }
}

void sendQueueJoin(int32_t queueTplId, int32_t team, int32_t bid)
{
    core::Amf c = commandbuilders_detail::command("queueJoin");
    c["queueTplId"] = core::Amf(queueTplId);
    if (team != 0)
        c["team"] = core::Amf(team);
    if (bid != 0)
        c["bid"] = core::Amf(bid);
    commandbuilders_detail::send(c);
}

void sendQueueDecline(int32_t queueId)
{
    core::Amf c = commandbuilders_detail::command("queueDecline");
    c["id"] = core::Amf(queueId);
    commandbuilders_detail::send(c);
}

void sendGetBonus(const std::string& type)
{
    core::Amf c = commandbuilders_detail::command("getBonus");
    c["type"] = type;
    commandbuilders_detail::send(c);
}

int32_t sendProcessStore(int32_t npcId, const std::string& beltPlace, int32_t beltItemTplId,
                         const std::vector<ProcessStoreItem>& items)
{
    core::Amf c = commandbuilders_detail::command("processStore");
    c["npcId"] = core::Amf(npcId);
    if (!items.empty()) {
        core::Amf list = core::Amf::makeArray();
        for (const ProcessStoreItem& item : items) {
            core::Amf line = core::Amf::makeArray();
            line["npcItemId"] = core::Amf(item.npcItemId);
            if (!item.key.empty())
                line["key"] = item.key;
            line["cnt"] = core::Amf(item.cnt);
            list.push_back(line);
        }
        c["npcItems"] = list;
    }
    if (beltItemTplId != 0 && !beltPlace.empty()) {
        c["toBeltPlace"] = beltPlace;
        c["toBeltItemTplId"] = core::Amf(beltItemTplId);
    }
    return commandbuilders_detail::send(c);
}

int32_t sendFinishTask(int32_t taskId, int32_t awardId, int32_t additionalAwardId, bool sellItems)
{
    core::Amf c = commandbuilders_detail::command("finishTask");
    c["taskId"] = core::Amf(taskId);
    if (awardId != 0)
        c["awardId"] = core::Amf(awardId);
    if (sellItems)
        c["sellItems"] = core::Amf(true);
    if (additionalAwardId != 0)
        c["additionalAwardId"] = core::Amf(additionalAwardId);
    return commandbuilders_detail::send(c);
}

void sendBuyTaskGoal(int32_t taskGoalId)
{
    core::Amf c = commandbuilders_detail::command("buyTaskGoal");
    c["taskGoalId"] = core::Amf(taskGoalId);
    commandbuilders_detail::send(c);
}

void sendTeleport(int32_t areaId, int32_t cost, const std::vector<int32_t>& path)
{
    // The settings' "condTeleport", with the player as context, may forbid
    // the teleport; the player then sees the condition's message.
    ExpressionContext context;
    context.activator = context.instance = &World::instance().getUser();
    if (!World::instance().getSettings().condTeleport().holds(context)) {
        Vesku::Network::AlertRequest alert;
        alert.title = localizeText("Сообщение");
        alert.text = context.message;
        Vesku::Network::openAlert(alert);
        return;
    }
    core::Amf c = commandbuilders_detail::command("teleport");
    c["areaId"] = core::Amf(areaId);
    c["cost"] = core::Amf(cost);
    c["path"] = commandbuilders_detail::intList(path);
    commandbuilders_detail::send(c);
}

void sendRentHouse(int32_t houseId, bool buy)
{
    core::Amf c = commandbuilders_detail::command("rentHouse");
    c["id"] = core::Amf(houseId);
    if (buy)
        c["buy"] = core::Amf(true);
    commandbuilders_detail::send(c);
}

void sendUndress(const std::string& place)
{
    core::Amf c = commandbuilders_detail::command("undress");
    c["place"] = place;
    commandbuilders_detail::send(c);
}

void sendUnequipShip(const std::string& shipId, const std::string& itemId)
{
    core::Amf c = commandbuilders_detail::command("unequipShip");
    c["shipId"] = shipId;
    c["itemId"] = itemId;
    commandbuilders_detail::send(c);
}

void sendShipInvite(const std::string& nick) { commandbuilders_detail::send(commandbuilders_detail::nickCommand("sendShipInvite", nick)); }

void sendPartyExchangeRoles(const std::string& firstNick, const std::string& secondNick)
{
    core::Amf c = commandbuilders_detail::command("partyExchangeRoles");
    c["nick1"] = firstNick;
    c["nick2"] = secondNick;
    commandbuilders_detail::send(c);
}

int32_t sendInterruptAction()
{
    return commandbuilders_detail::send(commandbuilders_detail::command("interruptAction"));
}
