#include "network/CommandBuilders.h"
#include "network/CommandRefusals.h"
#include "network/GameClient.h"
#include "network/VeskuServer.h"

#include "NetworkTestSupport.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/store/ProcessStoreItem.h"
#include "gui/windows/AlertRequest.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Vesku::Network;

namespace {

using RecordingClient = testsupport::RecordingGameClient;

struct Server {
    Server()
    {
        VeskuServer::destroyInstance();
        client = std::make_shared<RecordingClient>();
        VeskuServer::instance().entryRecord = amfObject({{"host", "h"}});
        VeskuServer::instance().gameClient = client;
    }
    ~Server() { VeskuServer::destroyInstance(); }
    // The last command without the send path's own members.
    core::Amf last() const
    {
        core::Amf c = client->sent.back();
        EXPECT_EQ(c["xxx"].toString(), "osx");
        c.erase("xxx");
        c.erase("seq");
        return c;
    }
    std::shared_ptr<RecordingClient> client;
};

core::Amf list(std::initializer_list<core::Amf> items) { return core::Amf(items); }

} // namespace

TEST(CommandBuilders, EveryBuilderSetsItsMembers)
{
    Server server;
    core::Amf options = amfObject({{"mountId", "12"}, {"repair", 1}});
    struct Case {
        std::function<void()> call;
        core::Amf expected;
    };
    const Case cases[] = {
        {[] { sendProcessLink(5, true); }, amfObject({{"cmd", "processLink"}, {"id", 5}, {"teleport", true}})},
        {[] { sendAttackUser(""); }, amfObject({{"cmd", "attackUser"}, {"nick", ""}})},
        {[] { sendAttack("f1", 2, 0); }, amfObject({{"cmd", "attack"}, {"fightId", "f1"}, {"team", 2}})},
        {[] { sendAttack("f1", 2, 9); },
         amfObject({{"cmd", "attack"}, {"fightId", "f1"}, {"team", 2}, {"assaultId", 9}})},
        {[] { sendFightList(); }, amfObject({{"cmd", "fightList"}})},
        {[] { sendStoreSteps({"b", "a"}); }, amfObject({{"cmd", "storeSteps"}, {"steps", list({"a", "b"})}})},
        {[] { sendAssault("n", 3); }, amfObject({{"cmd", "assault"}, {"nick", "n"}, {"assaultId", 3}})},
        {[] { sendClanAssault("n", 3); }, amfObject({{"cmd", "clanAssault"}, {"nick", "n"}, {"assaultId", 3}})},
        {[] { sendHealRequest("", {}, -1); }, amfObject({{"cmd", "healRequest"}, {"injuries", core::Amf()}})},
        {[] { sendHealRequest("doc", {4, 5}, 0); },
         amfObject({{"cmd", "healRequest"}, {"nick", "doc"}, {"injuries", list({4, 5})}, {"cost", 0}})},
        {[] { sendDeclineHealRequest("n"); }, amfObject({{"cmd", "declineHealRequest"}, {"nick", "n"}})},
        {[] { sendFriendRequest("n"); }, amfObject({{"cmd", "sendFriendRequest"}, {"nick", "n"}})},
        {[] { sendRaidRequest("n"); }, amfObject({{"cmd", "sendRaidRequest"}, {"nick", "n"}})},
        {[] { sendRemoveRaidMember("n"); }, amfObject({{"cmd", "removeRaidMember"}, {"nick", "n"}})},
        {[] { sendDissolveRaid(); }, amfObject({{"cmd", "dissolveRaid"}})},
        {[] { sendSetMode("langs", 3); }, amfObject({{"cmd", "setMode"}, {"mode", "langs"}, {"toggle", 3}})},
        {[] { sendSetMode("pushFilter", 0); },
         amfObject({{"cmd", "setMode"}, {"mode", "pushFilter"}, {"toggle", 0}})},
        {[] { sendSetMode("noHelmet", 3); },
         amfObject({{"cmd", "setMode"}, {"mode", "noHelmet"}, {"toggle", true}})},
        {[] { sendSetMode("Langs", 0); }, amfObject({{"cmd", "setMode"}, {"mode", "Langs"}, {"toggle", false}})},
        {[] { sendProcessAction("t", {}, ConfirmTarget()); }, amfObject({{"cmd", "processAction"}, {"token", "t"}})},
        {[] { sendProcessAction("t", {{"a", "1"}}, ConfirmTarget{"bob", 1, 20, 3, 4}); },
         amfObject({{"cmd", "processAction"},
                    {"token", "t"},
                    {"params", amfObject({{"a", "1"}})},
                    {"confirmTo",
                     amfObject({{"nick", "bob"}, {"kind", 1}, {"level", 20}, {"rank", 3}, {"rank2", 4}})}})},
        {[] { sendGetUserPubData("n"); }, amfObject({{"cmd", "getUserPubData"}, {"nick", "n"}})},
        {[] { sendPartyRequest("n"); }, amfObject({{"cmd", "sendPartyRequest"}, {"nick", "n"}})},
        {[] { sendRemovePartyMember("n"); }, amfObject({{"cmd", "removePartyMember"}, {"nick", "n"}})},
        {[] { sendDissolveParty(); }, amfObject({{"cmd", "dissolveParty"}})},
        {[] { sendDropToPartyMember("i", 2, "n"); },
         amfObject({{"cmd", "dropToPartyMember"}, {"itemId", "i"}, {"cnt", 2}, {"nick", "n"}})},
        {[] { sendVoteForItem("i", 1); }, amfObject({{"cmd", "voteForItem"}, {"itemId", "i"}, {"vote", 1}})},
        {[] { sendGetClanDescription(); }, amfObject({{"cmd", "getClanDescription"}})},
        {[] { sendClanSetExchangeRate(7); }, amfObject({{"cmd", "clanSetExchangeRate"}, {"rate", 7}})},
        {[] { sendClanExchangeMoney(0, 0, false); }, amfObject({{"cmd", "clanExchangeMoney"}, {"cancel", false}})},
        {[] { sendClanExchangeMoney(5, 6, true); }, amfObject({{"cmd", "clanExchangeMoney"}, {"real", 5}})},
        {[] { sendClanExchangeMoney(0, 6, true); }, amfObject({{"cmd", "clanExchangeMoney"}, {"game", 6}})},
        {[] { sendMoneyToClan(0, 0); }, amfObject({{"cmd", "moneyToClan"}, {"game", 0}, {"real", 0}})},
        {[] { sendMoneyFromClan(0, 4); }, amfObject({{"cmd", "moneyFromClan"}, {"real", 4}})},
        {[] { sendPayClanTax(); }, amfObject({{"cmd", "payClanTax"}})},
        {[] { sendGetClanList(); }, amfObject({{"cmd", "getClanList"}})},
        {[] { sendEditClanRole("", "t", {}); },
         amfObject({{"cmd", "editClanRole"}, {"title", "t"}, {"permissions", core::Amf::makeArray()}})},
        {[] { sendEditClanRole("r", "t", {{"kick", true}}); },
         amfObject({{"cmd", "editClanRole"},
                    {"roleId", "r"},
                    {"title", "t"},
                    {"permissions", amfObject({{"kick", true}})}})},
        {[] { sendDeclineClanAllianceRequest(8); }, amfObject({{"cmd", "declineClanAllianceRequest"}, {"clanId", 8}})},
        {[] { sendChangeUserClanRole("n", ""); }, amfObject({{"cmd", "changeUserClanRole"}, {"nick", "n"}})},
        {[] { sendTradeStart("n"); }, amfObject({{"cmd", "tradeStart"}, {"nick", "n"}})},
        {[] { sendTradeCancel(); }, amfObject({{"cmd", "tradeCancel"}})},
        {[] { sendWaterFarmPoint(3); }, amfObject({{"cmd", "waterFarmPoint"}, {"farmPointId", 3}})},
        {[] { sendSetNetOnFarmPoint(3, ""); }, amfObject({{"cmd", "setNetOnFarmPoint"}, {"farmPointId", 3}})},
        {[] { sendGatherFarmPoint(3, false); },
         amfObject({{"cmd", "gatherFarmPoint"}, {"farmPointId", 3}, {"cleanup", false}})},
        {[] { sendDefendFarmPoint(3, 0, {}); }, amfObject({{"cmd", "defendFarmPoint"}, {"farmPointId", 3}})},
        {[] { sendDefendFarmPoint(3, 5, {1, 2}); },
         amfObject({{"cmd", "defendFarmPoint"}, {"farmPointId", 3}, {"cost", 5}, {"path", list({1, 2})}})},
        {[options] { sendItemToSlots("i", options); },
         amfObject({{"cmd", "itemToSlots"}, {"id", "i"}, {"mountId", 12}, {"repair", true}})},
        {[] { sendItemToSlots("i", amfObject({{"mountId", 0}, {"repair", "0"}})); },
         amfObject({{"cmd", "itemToSlots"}, {"id", "i"}})},
        {[] { sendItemToBelt("i", "b1"); },
         amfObject({{"cmd", "itemToBelt"}, {"id", "i"}, {"cnt", 1}, {"place", "b1"}})},
        {[] { sendItemToMoroksBelt("i"); }, amfObject({{"cmd", "itemToMoroksBelt"}, {"id", "i"}, {"cnt", 1}})},
        {[] { sendItemToBag("i", "", 2, 0, false); }, amfObject({{"cmd", "itemToBag"}, {"id", "i"}, {"cnt", 2}})},
        {[] { sendItemToBag("i", "p", 2, 4, true); },
         amfObject({{"cmd", "itemToBag"}, {"id", "i"}, {"place", "p"}, {"houseId", 4}, {"cnt", 2}, {"area", true}})},
        {[] { sendItemToChest("i", 2, 0); },
         amfObject({{"cmd", "itemToChest"}, {"id", "i"}, {"houseId", 0}, {"cnt", 2}})},
        {[] { sendUseItem("i", ""); }, amfObject({{"cmd", "useItem"}, {"id", "i"}, {"place", ""}})},
        {[] { sendUpgradeItem("i", 6); }, amfObject({{"cmd", "upgradeItem"}, {"id", "i"}, {"itemUpgradeId", 6}})},
        {[] { sendDropItem("i", "p", 1, false); },
         amfObject({{"cmd", "dropItem"}, {"id", "i"}, {"place", "p"}, {"cnt", 1}})},
        {[] { sendDropItem("i", "p", 1, true); },
         amfObject({{"cmd", "dropItem"}, {"id", "i"}, {"place", "p"}, {"cnt", 1}, {"destruct", true}})},
        {[] { sendRepairItem("i"); }, amfObject({{"cmd", "repairItem"}, {"id", "i"}})},
        {[] { sendDropGift(4); }, amfObject({{"cmd", "dropGift"}, {"id", 4}})},
        {[] { sendExchangeCollection(4); }, amfObject({{"cmd", "exchangeCollection"}, {"id", 4}})},
        {[] { sendDropBuff(30, {{1, 10}, {2, 30}, {3, 30}}); }, amfObject({{"cmd", "dropBuff"}, {"id", 2}})},
        {[] { sendQueueJoin(2, 0, 0); }, amfObject({{"cmd", "queueJoin"}, {"queueTplId", 2}})},
        {[] { sendQueueJoin(2, 1, 50); },
         amfObject({{"cmd", "queueJoin"}, {"queueTplId", 2}, {"team", 1}, {"bid", 50}})},
        {[] { sendQueueDecline(2); }, amfObject({{"cmd", "queueDecline"}, {"id", 2}})},
        {[] { sendGetBonus("daily"); }, amfObject({{"cmd", "getBonus"}, {"type", "daily"}})},
        {[] { sendProcessStore(9, "", 5, {}); }, amfObject({{"cmd", "processStore"}, {"npcId", 9}})},
        {[] { sendProcessStore(9, "b2", 5, {ProcessStoreItem{1, 2, ""}, ProcessStoreItem{3, 4, "k"}}); },
         amfObject({{"cmd", "processStore"},
                    {"npcId", 9},
                    {"npcItems",
                     list({amfObject({{"npcItemId", 1}, {"cnt", 2}}),
                           amfObject({{"npcItemId", 3}, {"key", "k"}, {"cnt", 4}})})},
                    {"toBeltPlace", "b2"},
                    {"toBeltItemTplId", 5}})},
        {[] { sendFinishTask(1, 0, 0, false); }, amfObject({{"cmd", "finishTask"}, {"taskId", 1}})},
        {[] { sendFinishTask(1, 2, 3, true); },
         amfObject({{"cmd", "finishTask"}, {"taskId", 1}, {"awardId", 2}, {"sellItems", true}, {"additionalAwardId", 3}})},
        {[] { sendBuyTaskGoal(5); }, amfObject({{"cmd", "buyTaskGoal"}, {"taskGoalId", 5}})},
        {[] { sendTeleport(4, 0, {}); },
         amfObject({{"cmd", "teleport"}, {"areaId", 4}, {"cost", 0}, {"path", core::Amf()}})},
        {[] { sendTeleport(4, 10, {1, 4}); },
         amfObject({{"cmd", "teleport"}, {"areaId", 4}, {"cost", 10}, {"path", list({1, 4})}})},
        {[] { sendRentHouse(2, false); }, amfObject({{"cmd", "rentHouse"}, {"id", 2}})},
        {[] { sendRentHouse(2, true); }, amfObject({{"cmd", "rentHouse"}, {"id", 2}, {"buy", true}})},
        {[] { sendUndress("head"); }, amfObject({{"cmd", "undress"}, {"place", "head"}})},
        {[] { sendUnequipShip("s", "i"); }, amfObject({{"cmd", "unequipShip"}, {"shipId", "s"}, {"itemId", "i"}})},
        {[] { sendShipInvite("n"); }, amfObject({{"cmd", "sendShipInvite"}, {"nick", "n"}})},
        {[] { sendPartyExchangeRoles("a", "b"); },
         amfObject({{"cmd", "partyExchangeRoles"}, {"nick1", "a"}, {"nick2", "b"}})},
    };
    for (const Case& c : cases) {
        size_t before = server.client->sent.size();
        c.call();
        ASSERT_EQ(server.client->sent.size(), before + 1) << c.expected.dump();
        EXPECT_EQ(server.last(), c.expected) << server.last().dump() << "\nexpected\n" << c.expected.dump();
    }
}

TEST(CommandBuilders, NothingSentForEmptyStepsOrAMissingBuff)
{
    Server server;
    sendStoreSteps({});
    sendDropBuff(77, {{1, 10}});
    sendDropBuff(77, {});
    EXPECT_TRUE(server.client->sent.empty());
    EXPECT_EQ(getNextSeq(), 1);
}

TEST(CommandBuilders, SeqReturningBuilders)
{
    Server server;
    EXPECT_EQ(sendGetUserPubData("a"), 1);
    EXPECT_EQ(sendItemToBag("i", "", 1, 0, false), 2);
    EXPECT_EQ(sendUseItem("i", "p"), 3);
    EXPECT_EQ(server.client->sent[2]["seq"].toInt(), 3);
    VeskuServer::instance().entryRecord = core::Amf();
    EXPECT_EQ(sendUseItem("i", "p"), -1);
}

TEST(CommandRefusals, SetsHoldExactNames)
{
    EXPECT_EQ(blockedCommandsDuringAction().size(), 91u);
    EXPECT_EQ(blockedCommandsInPrison().size(), 23u);
    EXPECT_EQ(blockedCommandsPunished().size(), 26u);
    EXPECT_EQ(blockedCommandsInFight().size(), 42u);
    struct Case {
        const char* name;
        bool action, prison, punished, fight;
    };
    const Case cases[] = {
        {"processAction", true, false, false, false},
        {"useItem", true, true, false, false},
        {"teleport", true, true, false, true},
        {"setGag", false, true, false, false},
        {"unsetPunishment", false, true, false, false},
        {"setLook", false, false, true, false},
        {"getLoan", false, false, true, false},
        {"auctionClean", false, false, true, false},
        {"startShipBuilding", true, false, false, false},
        {"gatherFarmPoint", true, false, true, true},
        {"Teleport", false, false, false, false},
        {"teleport ", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCommandBlocked(blockedCommandsDuringAction(), c.name), c.action) << c.name;
        EXPECT_EQ(isCommandBlocked(blockedCommandsInPrison(), c.name), c.prison) << c.name;
        EXPECT_EQ(isCommandBlocked(blockedCommandsPunished(), c.name), c.punished) << c.name;
        EXPECT_EQ(isCommandBlocked(blockedCommandsInFight(), c.name), c.fight) << c.name;
    }
}

TEST(CommandBuilders, TeleportOnlyWhenTheSettingsConditionHolds)
{
    Server server;
    std::vector<AlertRequest> alerts;
    setAlertHandler([&](const AlertRequest& a) { alerts.push_back(a); });
    auto condition = [](const core::Amf& tree) {
        core::Amf file = core::Amf::makeArray();
        if (!tree.isUndefined())
            file["condTeleport"] = tree;
        World::instance().setSettings(readSettings(file));
    };
    auto call = [](const char* func, std::initializer_list<core::Amf> args) {
        core::Amf v = amfObject({{"func", func}});
        int n = 1;
        for (const core::Amf& a : args)
            v["arg." + std::to_string(n++)] = a;
        return v;
    };
    struct Case {
        const char* what;
        core::Amf tree;
        bool sent;
        std::string message;
    };
    const Case cases[] = {
        {"no condition", core::Amf(), true, ""},
        {"holds", call("cond.ctrue", {}), true, ""},
        {"fails with a message", call("cond.err", {call("cond.cfalse", {}), core::Amf("Too heavy")}), false,
         "Too heavy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        condition(c.tree);
        alerts.clear();
        const int32_t seq = getNextSeq();
        const size_t before = server.client->sent.size();
        sendTeleport(4, 10, {1, 4});
        EXPECT_EQ(server.client->sent.size(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(getNextSeq(), seq + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].title, "Сообщение");
            EXPECT_EQ(alerts[0].text, c.message);
        }
    }
    setAlertHandler(nullptr);
    World::instance().setSettings(Settings());
}
