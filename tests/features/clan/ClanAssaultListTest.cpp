// The clan assault list against the local game server: each list request
// takes only the reply carrying its own seq.

#include "core/Model.h"
#include "data/BaseUser.h"
#include "data/World.h"
#include "features/clan/ClanAssaultList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace clanassaultlisttest {

class ClanAssaultListEndToEnd : public ::testing::Test {
protected:
    void TearDown() override
    {
        testsupport::resetGameSession();
        Model::instance()->dispatchQueuedEvents();
    }
    testsupport::TempDir dir;
};

TEST_F(ClanAssaultListEndToEnd, EachListTakesItsOwnReply)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "replies": {"clanAssault": {"assaults": [{"assaultId": 3}, {"assaultId": 5}]}},
        "commandLog": ")" << dir.file("commands.log") << R"("
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());
    World::instance().getUser();

    // Without a connection the request is refused: the list waits for ever.
    core::Amf shown = core::Amf::makeArray();
    shown["nick"] = "Враг";
    int listedRefused = 0;
    ClanAssaultList refused(readBaseUser(shown), [&] { ++listedRefused; });
    EXPECT_EQ(refused.seq, -1);

    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.nextSeq > 1 && vs.waitingCommands.empty(); }));

    int listedA = 0;
    int listedB = 0;
    ClanAssaultList a(readBaseUser(shown), [&] { ++listedA; });
    ClanAssaultList b(readBaseUser(shown), [&] { ++listedB; });
    ASSERT_GT(a.seq, 0);
    ASSERT_GT(b.seq, a.seq);
    EXPECT_TRUE(Model::instance()->hasListener(Evt::AssaultReply, &a));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return listedA == 1 && listedB == 1; }));
    testsupport::pumpFor(0.05);
    EXPECT_EQ(listedA, 1);
    EXPECT_EQ(listedB, 1);
    EXPECT_EQ(a.assaults.size(), 2u);
    EXPECT_EQ(b.assaults.at(1).getAssaultId(), 5);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::AssaultReply, &a));
    EXPECT_EQ(listedRefused, 0);
    EXPECT_TRUE(Model::instance()->hasListener(Evt::AssaultReply, &refused));

    // The list requests name no target; the start names both.
    a.start(5);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return vs.waitingCommands.empty(); }));
    std::ifstream log(dir.file("commands.log"));
    std::vector<std::string> assaults;
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("clanAssault ", 0) == 0)
            assaults.push_back(line);
    }
    ASSERT_EQ(assaults.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(assaults[i].find("nick"), std::string::npos) << assaults[i];
        EXPECT_EQ(assaults[i].find("assaultId"), std::string::npos) << assaults[i];
    }
    EXPECT_NE(assaults[2].find("Враг"), std::string::npos) << assaults[2];
    EXPECT_NE(assaults[2].find("assaultId"), std::string::npos) << assaults[2];
}

} // namespace clanassaultlisttest
