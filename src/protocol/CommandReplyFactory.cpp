#include "protocol/CommandReplyFactory.h"

#include <unordered_map>

#include "data/AssaultReply.h"
#include "data/AuctionQueryReply.h"
#include "data/HealInfoReply.h"
#include "data/RecordEvents.h"
#include "data/ProcessStoreReply.h"
#include "data/QueuesInfo.h"
#include "protocol/ClanReplies.h"
#include "protocol/FightListReply.h"
#include "protocol/PlainReplies.h"
#include "protocol/Punishments.h"
#include "protocol/ShipJournalReply.h"
#include "protocol/SmallReplies.h"
#include "protocol/UserFullPubDataReply.h"

// Commands with a reply class of their own. AssaultReply and AuctionCmdReply
// serve several commands, told apart by BaseEvent::name.
#define COMMAND_REPLY_KINDS(X) \
    X("getQueuesInfo", QueuesInfo) \
    X("processQuest", ProcessQuestReply) \
    X("getClanWarHistory", ClanWarHistoryReply) \
    X("ping", ServerPong) \
    X("processStore", ProcessStoreReply) \
    X("assault", AssaultReply) \
    X("clanAssault", AssaultReply) \
    X("complain", ComplainReply) \
    X("setFashion", SetFashionReply) \
    X("fightList", FightListReply) \
    X("healInfo", HealInfoReply) \
    X("castSpell", CastSpellReply) \
    X("auctionQuery", AuctionQueryReply) \
    X("auctionStart", AuctionCmdReply) \
    X("auctionBid", AuctionCmdReply) \
    X("auctionBuyout", AuctionCmdReply) \
    X("auctionCancel", AuctionCmdReply) \
    X("auctionGetItem", AuctionCmdReply) \
    X("auctionClean", AuctionCmdReply) \
    X("summonDragon", SummonDragonReply) \
    X("useRecipe", UseRecipeReply) \
    X("finishRecipe", FinishRecipeReply) \
    X("getUserPubData", UserPubDataReply) \
    X("getUserFullPubData", UserFullPubDataReply) \
    X("getClanList", ClanListReply) \
    X("getClanPubInfo", ClanPubInfoReply) \
    X("getClanDescription", ClanGetDescriptionReply) \
    X("setClanDescription", ClanSetDescriptionReply) \
    X("getClanLedger", ClanLedgerReply) \
    X("sendClanExaction", ClanSendExactionReply) \
    X("skin", SkinReply) \
    X("enter", EnterReply) \
    X("improveFarmPoint", ImproveFarmPointReply) \
    X("setNetOnFarmPoint", SetNetOnFarmPointReply) \
    X("waterFarmPoint", WaterFarmPointReply) \
    X("useItem", UseItemReply) \
    X("saveItemPreset", SaveItemPresetReply) \
    X("equipItemPreset", EquipItemPresetReply) \
    X("removeItemPreset", RemoveItemPresetReply) \
    X("getShipJournal", ShipJournalReply) \
    X("getPunishments", Punishments)

namespace {
namespace commandReplyFactory {

using Creator = std::shared_ptr<BaseEvent> (*)(const core::Amf&);

template <class T>
std::shared_ptr<BaseEvent> create(const core::Amf& reply)
{
    return std::make_shared<T>(reply);
}

const std::unordered_map<std::string, Creator>& creators()
{
#define COMMAND_REPLY_CREATOR_(name, Class) {name, &create<Class>},
    static const std::unordered_map<std::string, Creator> table{COMMAND_REPLY_KINDS(COMMAND_REPLY_CREATOR_)};
#undef COMMAND_REPLY_CREATOR_
    return table;
}

} // namespace commandReplyFactory
} // namespace

std::shared_ptr<BaseEvent> createCommandReply(const std::string& commandName, const core::Amf& reply)
{
    const auto& table = commandReplyFactory::creators();
    auto it = table.find(commandName);
    std::shared_ptr<BaseEvent> object =
        it != table.end() ? it->second(reply) : std::make_shared<CommonReply>(reply);
    object->name = commandName;
    return object;
}
