#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/RecordEvents.h"
#include "data/QueuesInfo.h"
#include "protocol/ClanReplies.h"
#include "protocol/CommandReplyFactory.h"
#include "protocol/FightListReply.h"
#include "protocol/Punishments.h"
#include "protocol/ShipJournalReply.h"
#include "protocol/SmallReplies.h"
#include "protocol/UserFullPubDataReply.h"

namespace replyPayloadsTest {
using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;
} // namespace replyPayloadsTest

TEST(SmallReplies, StatusFieldIsApartFromTheBaseStatus)
{
    using namespace replyPayloadsTest;
    ServerPong pong(object({}));
    EXPECT_TRUE(pong.status);
    EXPECT_FALSE(pong.has<ServerPong::Field::replyStatus>());
    EXPECT_FALSE(pong.replyStatus());

    EnterReply refused(object({{"status", false}, {"error", "занято"}}));
    EXPECT_FALSE(refused.status);
    EXPECT_TRUE(refused.has<0>());
    EXPECT_FALSE(refused.replyStatus());
    EXPECT_EQ(*refused.error(), "занято");
    EXPECT_FALSE(refused.has<2>());
    EXPECT_FALSE(refused.has<3>());
    EXPECT_FALSE(EnterReply(object({{"status", true}})).error());

    EXPECT_TRUE(QueuesInfo(object({})).getQueues().empty());
    QueuesInfo queues(object({{"queueList", array({object({}), object({})})}}));
    EXPECT_EQ(queues.getQueues().size(), 2u);

    EXPECT_TRUE(EquipItemPresetReply(object({{"preset", null()}})).amfRecord().empty());
    EquipItemPresetReply equip(object({{"preset", object({{"id", i(3)}})}}));
    EXPECT_EQ(equip.preset().id(), 3);

    UseRecipeReply recipe(object({{"cooldown", 12.5}}));
    EXPECT_EQ(*recipe.cooldown(), 12.5);
    EXPECT_FALSE(recipe.process());

    SkinReply skin(object({{"items", array({i(4), i(5)})}}));
    EXPECT_EQ(skin.items().at("1"), 5);
}

TEST(FightListReply, KeysFightsByTextAndUnpacksParticipantState)
{
    using namespace replyPayloadsTest;
    core::Amf fights = core::Amf::makeArray();
    for (int n = 0; n < 12; ++n)
        fights.push_back(object({{"level", i(n)}}));
    FightListReply list(object({{"fights", fights}, {"status", true}}));
    std::vector<std::string> keys;
    for (const auto& f : list.fights())
        keys.push_back(f.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(list.fights().at("10").level(), 10);
    EXPECT_TRUE(list.replyStatus());

    core::Amf named = core::Amf::makeArray();
    named["a7"] = object({});
    named["b2"] = object({});
    EXPECT_EQ(FightListReply(object({{"fights", named}})).fights().size(), 2u);
    EXPECT_FALSE(FightListReply(object({})).has<1>());
    EXPECT_FALSE(FightListReply(object({{"fights", null()}})).has<1>());
    FightListReply none(object({{"fights", array({})}}));
    EXPECT_TRUE(none.has<1>());
    EXPECT_TRUE(none.fights().empty());

    struct StateCase {
        core::Amf state;
        int32_t first, second;
    };
    const StateCase states[] = {
        {i(1290), 10, 10}, {i(127), 127, 0}, {i(16384), 0, 0}, {core::Amf("300"), 44, 2}, {core::Amf(true), 1, 0},
    };
    for (const StateCase& c : states) {
        core::Amf pers = core::Amf::makeArray();
        pers["5"] = object({{"state", c.state}, {"nick", "p"}});
        pers["x"] = object({});
        FightListReply reply(object({{"fights", array({object({{"persList", pers}})})}}));
        const auto& persList = reply.fights().at("0").persList();
        ASSERT_EQ(persList.size(), 1u);
        EXPECT_EQ(persList.at(5).state().getFirst(), c.first);
        EXPECT_EQ(persList.at(5).state().getSecond(), c.second);
    }
    PersListItem noState = readPersListItem(object({{"state", null()}}));
    EXPECT_FALSE(noState.has<PersListItem::Field::state>());
}

TEST(ClanReplies, ReadListsLedgersAndWars)
{
    using namespace replyPayloadsTest;
    ClanListReply list(object({{"clans", array({object({{"title", "A"}}), object({{"title", "B"}})})},
                               {"clanExactions", array({i(9)})}}));
    EXPECT_EQ(list.clans().at(1).getTitle(), "B");
    EXPECT_EQ(list.clanExactions().at(0), 9);
    core::Amf named = core::Amf::makeArray();
    named["15"] = object({});
    named["abc"] = object({});
    EXPECT_EQ(ClanListReply(object({{"clans", named}})).clans().size(), 1u);
    EXPECT_FALSE(ClanListReply(object({{"clans", null()}})).has<0>());
    EXPECT_TRUE(ClanListReply(object({{"clans", array({})}})).has<0>());

    EXPECT_FALSE(ClanPubInfoReply(object({{"clan", null()}})).has<0>());
    EXPECT_EQ(ClanPubInfoReply(object({{"clan", object({{"level", i(4)}})}})).clan().getLevel(), 4);

    ClanLedgerReply ledger(object({{"clanLedger", array({object({{"nick", "n"}})})},
                                   {"clanMembers", array({object({{"nick", "m"}})})}}));
    EXPECT_FALSE(ledger.clanLedger().at(0).has<ClanLedgerRecord::Field::amount>());
    EXPECT_EQ(ledger.clanLedger().at(0).amount(), 0);
    EXPECT_EQ(ledger.clanMembers().at(0).nick(), "m");

    ClanWarHistoryReply wars(object({{"history", array({object({{"oppClan", object({{"title", "F"}})}}),
                                                        object({{"clanWarId", "w1"}})})}}));
    EXPECT_FALSE(wars.history().at(0).clanWarId());
    EXPECT_EQ(wars.history().at(0).oppClan().title(), "F");
    EXPECT_EQ(*wars.history().at(1).clanWarId(), "w1");

    auto get = createCommandReply("getClanDescription", object({{"clanDescription", "g"}}));
    auto set = createCommandReply("setClanDescription", object({{"clanDescription", "s"}}));
    EXPECT_EQ(get->code, 114);
    EXPECT_EQ(set->code, 113);
    EXPECT_EQ(std::static_pointer_cast<ClanGetDescriptionReply>(get)->clanDescription(), "g");
    EXPECT_EQ(std::static_pointer_cast<ClanSetDescriptionReply>(set)->clanDescription(), "s");
}

TEST(QuestReply, ReadsStepHistoryAwardsAndGoal)
{
    using namespace replyPayloadsTest;
    ProcessQuestReply few(object({{"pointId", i(4)}, {"text", "..."}}));
    EXPECT_EQ(few.getRecord().amfRecord().entryCount(), 2u);
    EXPECT_EQ(few.getRecord().pointId(), 4);

    core::Amf awards = core::Amf::makeArray();
    awards["2"] = object({{"cnt", i(5)}});
    awards["1"] = object({{"awardId", i(3)}, {"itemTplId", "17"}});
    ProcessQuestReply reply(object({{"awards", awards}, {"goal", object({{"hint", "h"}})}, {"history", array({})}}));
    const ProcessQuestData& r = reply.getRecord();
    ASSERT_EQ(r.awards().size(), 2u);
    EXPECT_EQ(r.awards().begin()->first, 1);
    EXPECT_EQ(r.awards().at(1).getAwardId(), 3);
    EXPECT_EQ(r.awards().at(1).getItemTplId(), 17);
    EXPECT_EQ(r.awards().at(1).getCnt(), 0);
    EXPECT_EQ(r.goal().amfRecord().entryCount(), 1u);
    EXPECT_EQ(r.goal().hint(), "h");
    EXPECT_TRUE(r.has<ProcessQuestData::Field::history>());
    EXPECT_TRUE(r.history().empty());
    EXPECT_FALSE(r.has<ProcessQuestData::Field::subpoints>());
    EXPECT_FALSE(ProcessQuestReply(object({{"goal", null()}})).getRecord().has<ProcessQuestData::Field::goal>());
}

TEST(ShipJournalAndPunishmentReplies, ReadTheirLists)
{
    using namespace replyPayloadsTest;
    core::Amf punishments = core::Amf::makeArray();
    punishments["12"] = object({{"type", i(2)}, {"reason", "мат"}});
    Punishments listed(object({{"punishments", punishments}}));
    ASSERT_EQ(listed.punishments().size(), 1u);
    const PunishmentData& p = listed.punishments().at(12);
    EXPECT_EQ(p.amfRecord().entryCount(), 2u);
    EXPECT_EQ(p.reason(), "мат");
    EXPECT_TRUE(Punishments(object({{"punishments", null()}})).amfRecord().empty());
    EXPECT_TRUE(Punishments(object({})).amfRecord().empty());
    EXPECT_TRUE(Punishments(object({{"punishments", array({})}})).has<0>());

    ShipJournalReply journal(object({{"journal", array({object({{"params", object({{"from", i(1)}})}}),
                                                         object({{"params", null()}, {"uid", i(4)}})})}}));
    EXPECT_EQ(journal.journal().at(0).params().from(), 1);
    EXPECT_EQ(journal.journal().at(0).params().amfRecord().entryCount(), 1u);
    EXPECT_FALSE(journal.journal().at(1).has<JournalRecord::Field::params>());
    EXPECT_FALSE(journal.has<ShipJournalReply::Field::actors>());
}

TEST(UserFullPubDataReply, ReadsThePlayersPublicData)
{
    using namespace replyPayloadsTest;
    UserFullPubDataReply reply(object({{"nick", "vis"}, {"gender", i(1)}, {"ghost", "0"}, {"honor", i(7)},
                                       {"registerTime", "1e3"}, {"married", object({{"nick", "wife"}})}}));
    const UserFullPubData& d = reply.userFullPubData();
    EXPECT_EQ(reply.code, 165);
    EXPECT_EQ(d.nick(), "vis");
    EXPECT_EQ(d.gender(), 1);
    EXPECT_FALSE(d.getGhost());
    EXPECT_EQ(d.getHonor(), 7);
    EXPECT_EQ(d.getRegisterTime(), 1000.0);
    EXPECT_EQ(d.getMarried().nick(), "wife");
    EXPECT_EQ(d.getBotTplId(), 0);
    EXPECT_TRUE(d.has<BaseUser::Field::collections>());
    EXPECT_EQ(UserFullPubDataReply(object({{"ghost", i(2)}})).userFullPubData().getGhost(), true);
}
