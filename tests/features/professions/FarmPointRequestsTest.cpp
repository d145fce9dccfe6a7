#include "features/professions/FarmPointRequests.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "data/ItemData.h"
#include "data/ItemPlaceType.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "app/Dispatcher.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "support/RecordingGameClient.h"

#include "support/AmfTestTables.h"

#include <gtest/gtest.h>

#include <optional>

using Vesku::Network::AlertRequest;

namespace {

using testsupport::Members;
using testsupport::object;
using testsupport::table;

// A condition that fails, with or without a message.
core::Amf failing(const char* message)
{
    core::Amf n = core::Amf::makeArray();
    n["func"] = message ? "cond.err" : "cond.cfalse";
    if (message) {
        n["a.1"] = 0;
        n["a.2"] = message;
    }
    return n;
}

using RecordingClient = testsupport::RecordingGameClient;

constexpr int32_t kClanWar = 5;
constexpr int32_t kBanner = 70;

class FarmPointRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VeskuServer::destroyInstance();
        client = std::make_shared<RecordingClient>();
        VeskuServer::instance().entryRecord = object({{"host", "h"}});
        VeskuServer::instance().gameClient = client;
        Vesku::Network::setAlertHandler([this](const AlertRequest& a) { alerts.push_back(a); });

        World& w = World::instance();
        w.deleteUser();
        AmfMap<AmfMap<int32_t>> enums;
        enums["farm"]["clanWar"] = kClanWar;
        w.setEnum(std::move(enums));
        w.setFarms(table<Farm>({
            {{"id", 1}},
            {{"id", 2}, {"needToolOnGather", true}, {"needToolOnGatherMsg", "gather tool"}},
            {{"id", 3}, {"code", kClanWar}, {"needItemTplId", kBanner}, {"needItemTplMsg", "war banner"}},
            {{"id", 4}, {"needItemTplId", kBanner}, {"needItemTplMsg", "plain banner"}},
            {{"id", 5}, {"condStart", failing("too young")}},
            {{"id", 6}, {"condStart", failing(nullptr)}},
            {{"id", 7}, {"needToolOnStart", true}, {"needToolOnStartMsg", "sow tool"}},
        }));
        w.setFarmPoints(table<FarmPoint>({{{"id", 11}, {"farmId", 1}}, {{"id", 12}, {"farmId", 2}},
                                          {{"id", 13}, {"farmId", 3}}, {{"id", 14}, {"farmId", 4}},
                                          {{"id", 15}, {"farmId", 5}}, {{"id", 16}, {"farmId", 6}},
                                          {{"id", 17}, {"farmId", 7}}, {{"id", 18}, {"farmId", 99}}}));
        w.setItemTpls(table<ItemTpl>({{{"id", kBanner}, {"picture", "p.png"}}}));
        // Areas 1 (home) → 2 → 3 (the kind-1 base on the map); area 4 is a
        // base of the other kind; area 5 of kind 1 is not on the map.
        w.setAreas(table<Area>({{{"id", 1}, {"kind", 1}},
                                {{"id", 3}, {"kind", 1}, {"mapPosX", 10.0}, {"mapPosY", 20.0}},
                                {{"id", 4}, {"kind", 2}, {"mapPosX", 1.0}, {"mapPosY", 1.0}},
                                {{"id", 5}, {"kind", 1}, {"mapPosX", 0.0}, {"mapPosY", 7.0}}}));
        w.setAreaLinks(table<AreaLink>({{{"id", 1}, {"fromId", 1}, {"toId", 2}, {"cost", 300}},
                                        {{"id", 2}, {"fromId", 2}, {"toId", 3}, {"cost", 700}}}));
        UserVO& user = w.getUser();
        user.kind = 1;
        user.areaId = 1;
        user.money = 5000;
    }
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        Vesku::Thread::Dispatcher::instance().runPending();
        World& w = World::instance();
        w.deleteUser();
        w.setEnum({});
        w.setFarms({});
        w.setFarmPoints({});
        w.setItemTpls({});
        w.setAreas({});
        w.setAreaLinks({});
        w.resetStaticDataIndexes();
        VeskuServer::destroyInstance();
    }

    // The commands sent, without the send path's own members.
    std::vector<core::Amf> commands() const
    {
        std::vector<core::Amf> out;
        for (core::Amf c : client->sent) {
            c.erase("xxx");
            c.erase("seq");
            out.push_back(c);
        }
        return out;
    }
    void giveBanner()
    {
        ItemData item;
        item.setId("b1");
        item.setItemTplId(kBanner);
        ItemPlaceType counts;
        counts.hasCounts = true;
        counts["bag"] = 1;
        item.setPlace(counts);
        World::instance().getUser().bag.addItem(item);
    }

    std::shared_ptr<RecordingClient> client;
    std::vector<AlertRequest> alerts;
};

TEST_F(FarmPointRequestsTest, StartFarmingChecksTheConditionAndTheTool)
{
    struct Case {
        int32_t point;
        bool attack;
        std::string alert; // empty: the command is sent
    };
    const Case cases[] = {
        {11, false, ""},
        {11, true, ""},
        {15, false, "too young"},
        {16, false, ""}, // a failed condition without a message does not refuse
        {17, false, "sow tool"},
        {18, false, "-"}, // a point whose farm is unknown: nothing at all
        {99, false, "-"},
    };
    for (const auto& c : cases) {
        client->sent.clear();
        alerts.clear();
        requestStartFarming(c.point, 4, c.attack);
        if (c.alert == "-") {
            EXPECT_TRUE(client->sent.empty() && alerts.empty()) << c.point;
        } else if (c.alert.empty()) {
            ASSERT_EQ(commands().size(), 1u) << c.point;
            core::Amf expected = object({{"cmd", "startFarming"}, {"farmPointId", c.point}, {"seedId", 4},
                                         {"seedCnt", 1}});
            if (c.attack)
                expected["attack"] = true;
            EXPECT_EQ(commands()[0].dump(), expected.dump()) << c.point;
            EXPECT_TRUE(alerts.empty());
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.point;
            ASSERT_EQ(alerts.size(), 1u) << c.point;
            EXPECT_EQ(alerts[0].title, localizeText("Сообщение"));
            EXPECT_EQ(alerts[0].text, c.alert);
            EXPECT_TRUE(alerts[0].buttons.empty());
            EXPECT_FALSE(alerts[0].keep);
        }
    }
}

TEST_F(FarmPointRequestsTest, GatherChecksToolAndNeededItem)
{
    struct Case {
        int32_t point;
        bool banner;
        std::string alert; // empty: "gatherFarmPoint" is sent
        size_t buttons;
    };
    const Case cases[] = {
        {11, false, "", 0},
        {12, false, "gather tool", 0},
        {13, true, "", 0},
        {14, true, "", 0},
        {14, false, "plain banner", 0},
        {13, false, "war banner", 1}, // a clan-war point offers the teleport
        {18, false, "-", 0},
    };
    for (const auto& c : cases) {
        client->sent.clear();
        alerts.clear();
        World::instance().getUser().bag.clear();
        if (c.banner)
            giveBanner();
        requestGatherFarmPoint(c.point);
        if (c.alert == "-") {
            EXPECT_TRUE(client->sent.empty() && alerts.empty()) << c.point;
        } else if (c.alert.empty()) {
            ASSERT_EQ(commands().size(), 1u) << c.point;
            EXPECT_EQ(commands()[0].dump(),
                      object({{"cmd", "gatherFarmPoint"}, {"farmPointId", c.point}, {"cleanup", false}}).dump());
        } else {
            EXPECT_TRUE(client->sent.empty()) << c.point;
            ASSERT_EQ(alerts.size(), 1u) << c.point;
            EXPECT_EQ(alerts[0].text, c.alert);
            EXPECT_EQ(alerts[0].buttons.size(), c.buttons) << c.point;
        }
    }
}

TEST_F(FarmPointRequestsTest, TeleportOfferPricesTheRouteToTheBase)
{
    UserVO& user = World::instance().getUser();
    struct Case {
        std::optional<double> mult;
        int32_t cost;
    };
    const Case cases[] = {{std::nullopt, 1000}, {50.0, 500}, {0.0, 1000}, {150.7, 1500}, {-3.0, 1000}};
    for (const auto& c : cases) {
        user.attrs.erase("teleportCostMult");
        if (c.mult)
            user.attrs["teleportCostMult"] = *c.mult;
        const TeleportOffer offer = findBaseTeleportOffer();
        EXPECT_EQ(offer.areaId, 3);
        EXPECT_EQ(offer.cost, c.cost) << (c.mult ? *c.mult : -1.0);
        EXPECT_EQ(offer.path, (std::vector<int32_t>{1, 2}));
    }
    user.attrs.erase("teleportCostMult");

    alerts.clear();
    showAlertWithTeleport("text");
    ASSERT_EQ(alerts.size(), 1u);
    ASSERT_EQ(alerts[0].buttons.size(), 1u);
    const auto& button = alerts[0].buttons[0];
    EXPECT_EQ(button.text, localizeText("Переместиться") + " {MONEY 1000}");
    EXPECT_EQ(button.style, "Green");
    EXPECT_EQ(button.tag, 0);
    EXPECT_FALSE(button.closeAlert.has_value());

    // Without a base of the player's kind, or without a route to it, the
    // text comes alone.
    for (int32_t kind : {2, 7}) {
        user.kind = kind;
        alerts.clear();
        showAlertWithTeleport("text");
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_TRUE(alerts[0].buttons.empty()) << kind;
    }
}

TEST_F(FarmPointRequestsTest, TeleportButtonActsOnTheOfferAtTheNextFrame)
{
    UserVO& user = World::instance().getUser();
    showAlertWithTeleport("text");
    ASSERT_EQ(alerts.size(), 1u);
    const auto action = alerts[0].buttons.at(0).action;
    ASSERT_TRUE(action);

    // The offer was captured: a later change of area or price is not read.
    user.areaId = 2;
    user.attrs["teleportCostMult"] = 10.0;
    action();
    EXPECT_TRUE(client->sent.empty()); // not before the next frame
    Vesku::Thread::Dispatcher::instance().runPending();
    ASSERT_EQ(commands().size(), 1u);
    core::Amf path = core::Amf::makeArray();
    path.push_back(core::Amf(1));
    path.push_back(core::Amf(2));
    EXPECT_EQ(commands()[0].dump(),
              object({{"cmd", "teleport"}, {"areaId", 3}, {"cost", 1000}, {"path", path}}).dump());

    // Money is checked at the press: too little offers the bank, sends nothing.
    client->sent.clear();
    alerts.clear();
    user.money = 999;
    action();
    Vesku::Thread::Dispatcher::instance().runPending();
    EXPECT_TRUE(client->sent.empty());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text,
              localizeText("Недостаточно денег для перемещения. Воспользуйтесь банком для пополнения своего счета."));
    ASSERT_EQ(alerts[0].buttons.size(), 2u);
    EXPECT_EQ(alerts[0].buttons[0].text, localizeText("Банк"));
    EXPECT_EQ(alerts[0].buttons[0].tag, -63);
    EXPECT_FALSE(alerts[0].buttons[0].action);
    EXPECT_EQ(alerts[0].buttons[1].text, localizeText("Закрыть"));
    EXPECT_EQ(alerts[0].buttons[1].tag, 0);
}

} // namespace
