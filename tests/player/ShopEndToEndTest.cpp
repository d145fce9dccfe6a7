// Purchases and presets against the local game server: each reply carries
// the seq of its command and completes what waits under it.

#include "core/Model.h"
#include "data/NpcItem.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace shopendtoendtest {

using core::Amf;
using playertest::object;

class ShopEndToEnd : public ::testing::Test {
protected:
    void TearDown() override
    {
        Vesku::Network::setAlertHandler(nullptr);
        testsupport::resetGameSession();
        Model::instance()->dispatchQueuedEvents();
    }
    // The command lines of that name in the server's command log.
    std::vector<std::string> logged(const std::string& name) const
    {
        std::ifstream log(dir.file("commands.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind(name + " ", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }
    testsupport::TempDir dir;
};

TEST_F(ShopEndToEnd, PurchaseAndPresetRepliesBySeq)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "replies": {
            "processStore": {"npcItems": {"10": {"id": 10, "npcId": 3}}, "npcItemGroups": {"4": 3}},
            "saveItemPreset": {"id": 12},
            "equipItemPreset": {"preset": {"id": 12, "title": "Как на сервере", "place": "slots"}},
            "removeItemPreset": {}
        },
        "commandLog": ")" << dir.file("commands.log") << R"("
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());
    std::vector<std::string> alerts;
    Vesku::Network::setAlertHandler(
        [&](const Vesku::Network::AlertRequest& a) { alerts.push_back(a.title + ": " + a.text); });
    UserVO& user = World::instance().getUser();

    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.nextSeq > 1 && vs.waitingCommands.empty(); }));

    // A purchase of two offers: one 122 per offer, in the order bought.
    playertest::ModelRecorder r{Evt::NpcItemsBought, Evt::NpcStoreReply, Evt::ItemPresetSaved,
                                Evt::ItemPresetEquipped, Evt::ItemPresetRemoved, Evt::ItemPresetFailed};
    auto offer = [](int32_t id, const char* key) {
        return readNpcItem(object({{"id", Amf(id)}, {"npcId", Amf(3)}, {"itemTplId", Amf(70)},
                                   {"npcItemGroupId", Amf(4)}, {"key", Amf(key)}}));
    };
    const int32_t seq = vs.nextSeq;
    ASSERT_TRUE(user.buyNpcItems({{offer(10, "k10"), 2}, {offer(11, ""), 1}}, "", ""));
    ASSERT_EQ(user.pendingNpcPurchases.count(seq), 1u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.seen.size() >= 2; }));
    testsupport::pumpFor(0.05);
    ASSERT_EQ(r.codes(), (std::vector<Evt>{Evt::NpcItemsBought, Evt::NpcItemsBought}));
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "npcItemId", 0), 10);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "count", 0), 2);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[1].second, "npcItemId", 0), 11);
    EXPECT_TRUE(user.pendingNpcPurchases.empty());
    // The reply's group table replaces the counts the purchase added.
    EXPECT_EQ(user.npcItemGroups.at(4), 3);
    const auto purchases = logged("processStore");
    ASSERT_EQ(purchases.size(), 1u);
    // The log masks the keys; only the first offer has one.
    const std::string& line = purchases[0];
    EXPECT_NE(line.find("\"npcItemId\":11"), std::string::npos) << line;
    EXPECT_NE(line.find("\"cnt\":2"), std::string::npos) << line;
    EXPECT_EQ(line.find("\"key\""), line.rfind("\"key\"")) << line;
    EXPECT_NE(line.find("\"key\""), std::string::npos) << line;
    r.seen.clear();

    // A purchase the shop window sends itself is handed on by its seq.
    Amf own = object({{"cmd", Amf("processStore")}, {"npcId", Amf(3)}});
    const int32_t ownSeq = vs.sendServerCommand(own, false);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.seen.empty(); }));
    EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::NpcStoreReply});
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "seq", 0), ownSeq);
    r.seen.clear();

    // Save a new preset; the server gives it id 12.
    user.saveItemPreset(Preset::fromAmf(object({{"title", Amf("Бой")}, {"place", Amf("slots")}})), false);
    ASSERT_GT(user.pendingPresetSeq, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.seen.empty(); }));
    EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::ItemPresetSaved});
    ASSERT_EQ(user.itemPresets.count(12), 1u);
    EXPECT_EQ(user.itemPresets.at(12).title(), "Бой");
    EXPECT_EQ(user.pendingPresetSeq, 0);
    r.seen.clear();

    // Equip and remove as the presets page sends them: the record and the
    // seq the send path returned wait for the reply.
    auto sendPresetCommand = [&](const char* name) {
        user.pendingPreset = user.itemPresets.at(12);
        user.pendingPresetSeq = vs.sendServerCommand(object({{"cmd", Amf(name)}, {"id", Amf(12)}}), false);
        ASSERT_GT(user.pendingPresetSeq, 0);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.seen.empty(); }));
    };
    sendPresetCommand("equipItemPreset");
    EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::ItemPresetEquipped});
    EXPECT_EQ(user.itemPresets.at(12).title(), "Как на сервере");
    r.seen.clear();
    sendPresetCommand("removeItemPreset");
    EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::ItemPresetRemoved});
    EXPECT_TRUE(user.itemPresets.empty());
    EXPECT_EQ(user.pendingPresetSeq, 0);
    EXPECT_EQ(logged("saveItemPreset").size(), 1u);
    EXPECT_TRUE(alerts.empty());
}

} // namespace shopendtoendtest
