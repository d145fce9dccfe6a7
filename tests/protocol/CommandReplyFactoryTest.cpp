#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "data/AssaultReply.h"
#include "data/AuctionQueryReply.h"
#include "data/DataTestSupport.h"
#include "data/HealInfoReply.h"
#include "data/RecordEvents.h"
#include "data/ProcessStoreReply.h"
#include "data/QueuesInfo.h"
#include "protocol/ClanReplies.h"
#include "protocol/CommandReplyFactory.h"
#include "protocol/FightListReply.h"
#include "protocol/PlainReplies.h"
#include "protocol/Punishments.h"
#include "protocol/ShipJournalReply.h"
#include "protocol/SmallReplies.h"
#include "protocol/UserFullPubDataReply.h"

namespace commandReplyFactoryTest {

struct Kind {
    const char* cmd;
    std::type_index type;
    int32_t code;
};

// Every command with a reply class of its own.
const Kind kinds[] = {
    {"getQueuesInfo", typeid(QueuesInfo), 68},
    {"processQuest", typeid(ProcessQuestReply), 151},
    {"getClanWarHistory", typeid(ClanWarHistoryReply), 138},
    {"ping", typeid(ServerPong), 1},
    {"processStore", typeid(ProcessStoreReply), 146},
    {"assault", typeid(AssaultReply), 152},
    {"clanAssault", typeid(AssaultReply), 152},
    {"complain", typeid(ComplainReply), 154},
    {"setFashion", typeid(SetFashionReply), 155},
    {"fightList", typeid(FightListReply), 156},
    {"healInfo", typeid(HealInfoReply), 55},
    {"castSpell", typeid(CastSpellReply), 157},
    {"auctionQuery", typeid(AuctionQueryReply), 159},
    {"auctionStart", typeid(AuctionCmdReply), 160},
    {"auctionBid", typeid(AuctionCmdReply), 160},
    {"auctionBuyout", typeid(AuctionCmdReply), 160},
    {"auctionCancel", typeid(AuctionCmdReply), 160},
    {"auctionGetItem", typeid(AuctionCmdReply), 160},
    {"auctionClean", typeid(AuctionCmdReply), 160},
    {"summonDragon", typeid(SummonDragonReply), 158},
    {"useRecipe", typeid(UseRecipeReply), 162},
    {"finishRecipe", typeid(FinishRecipeReply), 163},
    {"getUserPubData", typeid(UserPubDataReply), 164},
    {"getUserFullPubData", typeid(UserFullPubDataReply), 165},
    {"getClanList", typeid(ClanListReply), 111},
    {"getClanPubInfo", typeid(ClanPubInfoReply), 112},
    {"getClanDescription", typeid(ClanGetDescriptionReply), 114},
    {"setClanDescription", typeid(ClanSetDescriptionReply), 113},
    {"getClanLedger", typeid(ClanLedgerReply), 115},
    {"sendClanExaction", typeid(ClanSendExactionReply), 136},
    {"skin", typeid(SkinReply), 189},
    {"enter", typeid(EnterReply), 190},
    {"improveFarmPoint", typeid(ImproveFarmPointReply), 193},
    {"setNetOnFarmPoint", typeid(SetNetOnFarmPointReply), 194},
    {"waterFarmPoint", typeid(WaterFarmPointReply), 195},
    {"useItem", typeid(UseItemReply), 200},
    {"saveItemPreset", typeid(SaveItemPresetReply), 201},
    {"equipItemPreset", typeid(EquipItemPresetReply), 202},
    {"removeItemPreset", typeid(RemoveItemPresetReply), 203},
    {"getShipJournal", typeid(ShipJournalReply), 204},
    {"getPunishments", typeid(Punishments), 108},
};

} // namespace commandReplyFactoryTest

TEST(CommandReplyFactory, EveryCommandBuildsItsReplyClassNamedAfterTheCommand)
{
    using namespace commandReplyFactoryTest;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.cmd);
        // A reply that happens to carry "evt" is still named after the command.
        core::Amf reply = datatest::object({{"seq", datatest::i(8)}, {"evt", "userInfo"}});
        std::shared_ptr<BaseEvent> r = createCommandReply(k.cmd, reply);
        ASSERT_TRUE(r);
        EXPECT_EQ(std::type_index(typeid(*r)), k.type);
        EXPECT_EQ(r->code, k.code);
        EXPECT_EQ(r->name, k.cmd);
        EXPECT_EQ(r->seq, 8);
        EXPECT_TRUE(r->status);
    }
}

TEST(CommandReplyFactory, OtherNamesGiveTheCommonReplyWithTheWholeMessage)
{
    core::Amf reply = datatest::object({{"status", false},
                                        {"error", "нельзя"},
                                        {"events", datatest::array({datatest::object({{"evt", "newLogin"}})})}});
    for (const char* cmd : {"teleport", "Ping", "ping ", ""}) {
        SCOPED_TRACE(cmd);
        std::shared_ptr<BaseEvent> r = createCommandReply(cmd, reply);
        ASSERT_TRUE(r);
        EXPECT_EQ(std::type_index(typeid(*r)), std::type_index(typeid(CommonReply)));
        EXPECT_EQ(r->code, 188);
        EXPECT_EQ(r->name, cmd);
        EXPECT_FALSE(r->status);
        EXPECT_EQ(r->data["error"].toString(), "нельзя");
        EXPECT_EQ(r->data["events"].denseCount(), 1u);
    }
    // Not even an object.
    std::shared_ptr<BaseEvent> r = createCommandReply("ping", core::Amf(int32_t(3)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 1);
    EXPECT_TRUE(r->status);
}
