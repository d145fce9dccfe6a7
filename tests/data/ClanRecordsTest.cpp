#include <gtest/gtest.h>

#include <boost/optional/optional_io.hpp>

#include "data/ClanType.h"
#include "data/ClanWarFinished.h"
#include "data/ClanWarStarted.h"
#include "data/DataTestSupport.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(ClanType, InWarPresenceDecides)
{
    struct Case {
        const char* what;
        bool send;
        core::Amf inWar;
        bool isInWar;
        int32_t oppId;
    };
    const Case cases[] = {
        {"absent", false, core::Amf(), false, 0},
        {"null", true, null(), true, 0},
        {"an opponent", true, object({{"id", i(77)}, {"title", "Foes"}}), true, 77},
        {"a number", true, i(4), true, 0},
    };
    for (const Case& c : cases) {
        core::Amf src = object({{"id", i(5)}});
        if (c.send)
            src["inWar"] = c.inWar;
        ClanType clan = readClanType(src);
        EXPECT_EQ(clan.getIsInWar(), c.isInWar) << c.what;
        EXPECT_EQ(clan.getInWar().getIsActive(), c.isInWar) << c.what;
        EXPECT_EQ(clan.getInWar().getId(), c.oppId) << c.what;
    }
    // Only the clan reader marks its opponent active.
    EXPECT_FALSE(readOppClanType(object({{"id", i(77)}})).getIsActive());
}

TEST(ClanType, AllianceIdComesFromTheLowestKeyedAlly)
{
    struct Case {
        const char* what;
        bool send;
        core::Amf alliance;
        std::string id;
    };
    const Case cases[] = {
        {"allies", true, object({{"9", object({{"clanAllianceId", "b"}})}, {"3", object({{"clanAllianceId", "a"}})}}), "a"},
        {"ally without an id", true, object({{"3", object({{"id", i(3)}})}}), ""},
        {"empty", true, object({}), "own"},
        {"absent", false, core::Amf(), "own"},
    };
    for (const Case& c : cases) {
        core::Amf src = object({{"clanAllianceId", "own"}});
        if (c.send)
            src["alliance"] = c.alliance;
        EXPECT_EQ(readClanType(src).getClanAllianceId(), c.id) << c.what;
    }
}

TEST(ClanType, NestedRecordsAndTables)
{
    ClanType clan = readClanType(object({
        {"title", i(12)},
        {"roles", array({object({{"id", "r1"}, {"permissions", object({{"shipwright", true}, {"bank", i(0)}})}}),
                         object({{"id", "r2"}})})},
        {"houses", object({{"4", object({{"size", i(20)}, {"rent", 1.5}})}, {"x", object({})}})},
        {"money", object({{"1", i(500)}})},
        {"limits", object({{"money", object({{"2", "25"}})}})},
        {"moneyExchange", object({{"moneyType", i(2)}, {"amount", i(10)}})},
        {"clanAllianceRequests", object({{"my", array({object({{"id", i(8)}})})}})},
        {"leader", object({{"nick", "al"}})},
        {"items", object({{"it1", object({{"id", "it1"}})}})},
        {"instanceAttrs", object({{"hp", 2.5}})},
        {"farmPoints", object({{"6", object({{"quantity", i(0)}, {"owner", object({{"nick", "bo"}})}})}})},
    }));
    EXPECT_EQ(clan.getTitle(), "12");
    ASSERT_EQ(clan.getRoles().size(), 2u);
    EXPECT_EQ(clan.getRoles().at("0").id(), "r1");
    EXPECT_EQ(clan.getRoles().at("0").permissions(), (AmfMap<bool>{{"bank", false}, {"shipwright", true}}));
    EXPECT_EQ(clan.getRoles().at("1").id(), "r2");
    ASSERT_EQ(clan.getHouses().size(), 1u);
    EXPECT_EQ(clan.getHouses().at(4).size(), 20);
    EXPECT_EQ(clan.getMoney().getAmount1(), 500);
    EXPECT_EQ(clan.getMoney().getAmount2(), 0);
    EXPECT_EQ(clan.getLimits().money().getAmount2(), 25);
    EXPECT_EQ(clan.getMoneyExchange().amount(), 10);
    EXPECT_EQ(clan.getClanAllianceRequests().my().at(0).id(), 8);
    EXPECT_TRUE(clan.getClanAllianceRequests().toMe().empty());
    EXPECT_EQ(clan.getLeader().nick(), "al");
    EXPECT_EQ(clan.getItems().at("it1").getId(), "it1");
    EXPECT_EQ(clan.getInstanceAttrs().at("hp"), 2.5);
    const HeroFarmPoint& fp = clan.getFarmPoints().at(6);
    EXPECT_EQ(fp.quantity(), boost::optional<int32_t>(0));
    EXPECT_FALSE(fp.teamDefender());
    EXPECT_EQ(fp.owner().nick(), "bo");
    EXPECT_EQ(fp.pretender().nick(), "");
}

TEST(ClanType, RolesKeyedByIdWhenAnObject)
{
    ClanType clan = readClanType(object({{"roles", object({{"12", object({{"title", "Boss"}})}})}}));
    EXPECT_EQ(clan.getRoles().at("12").title(), "Boss");
}

TEST(OppClanType, ClearGivesTheDefault)
{
    OppClanType opp = readOppClanType(object({{"id", i(4)},
                                              {"title", "Foes"},
                                              {"members", object({{"1", object({})}})},
                                              {"money", object({{"1", i(3)}, {"2", i(4)}})},
                                              {"alliance", object({{"2", object({{"id", i(2)}})}})},
                                              {"instanceAttrs", object({{"a", i(1)}})},
                                              {"clanAllianceAssault", true}}));
    EXPECT_EQ(opp.getId(), 4);
    EXPECT_FALSE(opp.getClanAllianceAssault());
    opp.setIsActive(true);
    opp.setClanAllianceAssault(true);
    OppClanType copy;
    copy = opp;
    EXPECT_TRUE(copy.getIsActive());
    EXPECT_TRUE(copy.getClanAllianceAssault());
    EXPECT_EQ(copy.getMoney().getAmount2(), 4);

    opp.clear();
    OppClanType fresh;
    EXPECT_EQ(opp.getId(), fresh.getId());
    EXPECT_EQ(opp.getTitle(), "");
    EXPECT_TRUE(opp.getMembers().empty());
    EXPECT_TRUE(opp.getAlliance().empty());
    EXPECT_TRUE(opp.getInstanceAttrs().empty());
    EXPECT_EQ(opp.getMoney().getAmount1(), 0);
    EXPECT_FALSE(opp.getIsActive());
    EXPECT_FALSE(opp.getClanAllianceAssault());
}

TEST(ClanWarEvents, StartedAndFinished)
{
    ClanWarStarted started(object({{"clanWarFinishTime", i(900)},
                                   {"oppClan", object({{"id", i(31)}})},
                                   {"alliance", object({{"5", object({{"id", i(5)}, {"inWar", object({{"id", i(31)}})}})}})}}));
    EXPECT_EQ(started.code, 127);
    EXPECT_EQ(started.getClanWarFinishTime(), 900.0);
    EXPECT_EQ(started.getOppClan().getId(), 31);
    EXPECT_FALSE(started.getOppClan().getIsActive());
    EXPECT_EQ(started.getAlliance().at(5).inWar().id(), 31);
    EXPECT_EQ(started.getAlliancer(), 0);

    ClanWarStarted bare(object({{"evt", "clanWarStarted"}}));
    EXPECT_EQ(bare.getOppClan().getId(), 0);
    EXPECT_EQ(bare.getAlliancer(), 0);

    ClanWarFinished finished(object({{"winner", object({{"id", i(8)}})}, {"alliancer", "5"}}));
    EXPECT_EQ(finished.code, 128);
    EXPECT_EQ(finished.getWinner().getId(), 8);
    EXPECT_EQ(finished.getAlliancer(), 5);
}
