#include "network/CommandRefusals.h"

#include "core/RequestHook.h"

#define TARVENOR_BLOCKED_DURING_ACTION                                                                          \
    "getDailyBonus", "getOnlineBonus", "getBonus", "attackBot", "attackUser", "attack", "startTestFight",        \
        "instantKill", "processLink", "processQuest", "processAction", "itemToSlots", "itemToBag", "undress",    \
        "itemToBelt", "itemToMoroksBelt", "itemToChest", "dropItem", "useItem", "repairItem", "enchantItem",     \
        "removeEnchant", "equipItemPreset", "dropBuff", "gift", "dropGift", "learnSpell", "queueJoin",           \
        "queueDecline", "acceptQueueRequest", "cancelQuest", "finishTask", "cancelTask", "buyTaskGoal",          \
        "tradeStart", "tradeAddItem", "tradeRemoveItem", "tradeSetMoney", "tradeSetNote", "tradeConfirm",        \
        "tradeCancel", "auctionStart", "auctionBid", "auctionBuyout", "auctionCancel", "exchangeCollection",     \
        "dragonLevelUp", "dragonLearnTalent", "dragonResetTalentGroup", "dropDragon", "dropMount",               \
        "sendClanRequest", "acceptClanRequest", "moneyToClan", "moneyFromClan", "sendRaidRequest",              \
        "acceptRaidRequest", "removeRaidMember", "dissolveRaid", "changeRaidLeader", "sendPartyRequest",         \
        "acceptPartyRequest", "removePartyMember", "dissolveParty", "changePartyLeader", "changePartyDropMode",  \
        "dropToPartyMember", "voteForItem", "sendMentorsRequest", "acceptMentorsRequest", "removeMentorsMember", \
        "changeMentorsLeader", "teleport", "teleportToInstance", "useRecipe", "finishRecipe",                    \
        "changeActiveFarmProf", "skin", "defendFarmPoint", "rentHouse", "healInfo", "healRequest",              \
        "acceptHealRequest", "declineHealRequest", "curse", "startShipBuilding", "startFarming",                 \
        "improveFarmPoint", "waterFarmPoint", "setNetOnFarmPoint", "gatherFarmPoint"

#define TARVENOR_BLOCKED_IN_PRISON                                                                              \
    "itemToSlots", "itemToBag", "undress", "itemToBelt", "itemToMoroksBelt", "itemToChest", "dropItem",          \
        "useItem", "repairItem", "enchantItem", "removeEnchant", "equipItemPreset", "gift", "dropGift", "setGag", \
        "unsetGag", "setPunishment", "unsetPunishment", "moneyToClan", "moneyFromClan", "teleport",              \
        "teleportToInstance", "defendFarmPoint"

#define TARVENOR_BLOCKED_PUNISHED                                                                               \
    "getDailyBonus", "getOnlineBonus", "getBonus", "instantKill", "auctionStart", "auctionBid", "auctionBuyout", \
        "auctionCancel", "auctionClean", "useRecipe", "finishRecipe", "changeActiveFarmProf", "skin",            \
        "rentHouse", "setLook", "healInfo", "healRequest", "acceptHealRequest", "declineHealRequest", "curse",   \
        "getLoan", "startFarming", "improveFarmPoint", "waterFarmPoint", "setNetOnFarmPoint", "gatherFarmPoint"

#define TARVENOR_BLOCKED_IN_FIGHT                                                                               \
    "attackBot", "attackUser", "attack", "startTestFight", "instantKill", "processLink", "processQuest",         \
        "itemToSlots", "itemToBag", "undress", "itemToBelt", "itemToMoroksBelt", "itemToChest", "dropItem",      \
        "repairItem", "enchantItem", "removeEnchant", "equipItemPreset", "learnSpell", "auctionStart",           \
        "dragonLevelUp", "dragonLearnTalent", "dragonResetTalentGroup", "dropDragon", "dropMount",               \
        "moneyToClan", "moneyFromClan", "teleport", "teleportToInstance", "skin", "defendFarmPoint",             \
        "rentHouse", "healInfo", "healRequest", "acceptHealRequest", "declineHealRequest", "curse",              \
        "startFarming", "improveFarmPoint", "waterFarmPoint", "setNetOnFarmPoint", "gatherFarmPoint"

const CommandSet& blockedCommandsDuringAction()
{
    static const CommandSet set{TARVENOR_BLOCKED_DURING_ACTION};
    return set;
}

const CommandSet& blockedCommandsInPrison()
{
    static const CommandSet set{TARVENOR_BLOCKED_IN_PRISON};
    return set;
}

const CommandSet& blockedCommandsPunished()
{
    static const CommandSet set{TARVENOR_BLOCKED_PUNISHED};
    return set;
}

const CommandSet& blockedCommandsInFight()
{
    static const CommandSet set{TARVENOR_BLOCKED_IN_FIGHT};
    return set;
}

bool isCommandBlocked(const CommandSet& set, const std::string& name) { return set.count(name) != 0; }

#undef TARVENOR_BLOCKED_DURING_ACTION
#undef TARVENOR_BLOCKED_IN_PRISON
#undef TARVENOR_BLOCKED_PUNISHED
#undef TARVENOR_BLOCKED_IN_FIGHT

namespace commandrefusals_detail {

RequestHook<CommandBlockState()>& blockStateSource()
{
    static auto* hook = new RequestHook<CommandBlockState()>;
    return *hook;
}

} // namespace commandrefusals_detail

void setCommandBlockStateSource(std::function<CommandBlockState()> source)
{
    commandrefusals_detail::blockStateSource().set(std::move(source));
}

CommandBlockState commandBlockState() { return commandrefusals_detail::blockStateSource()(); }
