// The clan dock fed by the local game server over TCP: dock information and
// ship events with a detection, and a declined ship invitation that reaches
// the server and ends with the reply carrying its seq.

#include "app/PlatformServices.h"
#include "core/Model.h"
#include "data/SeaportSettings.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "platform/WindowAttention.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include "player/ModelRecorder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace dockshipendtoendtest {

using core::Amf;
using playertest::object;

class DockShipEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::instance().setSeaportSettings(readSeaportSettings(
            object({{"shipStates", object({{"Idle", Amf(0)}, {"Sailing", Amf(1)}})}, {"defaultAreaTplId", Amf(100)}})));
    }
    void TearDown() override
    {
        testsupport::resetGameSession();
        World::instance().setSeaportSettings(SeaportSettings());
        Model::instance()->dispatchQueuedEvents();
    }
    testsupport::TempDir dir;
};

TEST_F(DockShipEndToEnd, DockEventsDetectionAndDeclinedInvitation)
{
    std::ofstream(dir.file("scenario.json")) << R"({
        "commandLog": ")" << dir.file("commands.log") << R"(",
        "enterEvents": [
            {"evt": "dockInfo", "id": 3, "dockTplId": 4, "state": 0, "ships": [
                {"id": "s1", "shipTplId": 1, "dockId": 3, "state": 1, "areaTplId": 200},
                {"id": "s2", "shipTplId": 1, "dockId": 3, "state": 0, "areaTplId": 100}
            ]},
            {"evt": "shipInvite", "shipId": "s9", "areaId": 7, "title": "Gull"}
        ],
        "pushes": [{"afterMs": 200, "events": [
            {"evt": "shipStateChanged", "id": "s1", "state": 0, "areaTplId": 100, "prevAreaTplId": 200},
            {"evt": "shipsDetected", "ships": {"12": {"id": 12, "kind": 2}, "15": {"id": 15, "cargoLoaded": 40}}},
            {"evt": "shipsDisappeared", "ids": {"12": 1}},
            {"evt": "addShipBuff", "shipId": "s2", "id": 5, "itemTplId": 40},
            {"evt": "shipDrop", "shipId": "s2"}
        ]}]
    })";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    platform::setWritableFolderOverride(dir.path());
    // A window without the focus shows the detection's badge in its title.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window(
        SDL_CreateWindow("Tarvenor", 0, 0, 64, 64, SDL_WINDOW_HIDDEN), [](SDL_Window* w) {
            platform::setMainWindow(nullptr);
            clearDockBadge();
            SDL_DestroyWindow(w);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        });
    ASSERT_TRUE(window) << SDL_GetError();
    platform::setMainWindow(window.get());
    clearDockBadge();
    playertest::ModelRecorder r{Evt::DockInfo,      Evt::ShipInvite,       Evt::ShipStateChanged, Evt::ShipsDetected,
                                Evt::ShipsDisappeared, Evt::ShipBuffAdded, Evt::ShipDrop};
    UserVO& user = World::instance().getUser();
    const DockVO& dock = user.getDock();

    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return r.seen.size() >= 7; }));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::DockInfo, Evt::ShipInvite, Evt::ShipStateChanged, Evt::ShipsDetected,
                                           Evt::ShipsDisappeared, Evt::ShipBuffAdded, Evt::ShipDrop}));
    EXPECT_TRUE(getAnyValue<bool>(r.seen[2].second, "arrival", false));
    EXPECT_EQ(dock.getId(), 3);
    ASSERT_EQ(dock.getShips().size(), 1u);
    EXPECT_TRUE(dock.getShips().at("s1").isAtPier());
    EXPECT_FALSE(dock.getShips().at("s1").isBusy());
    ASSERT_EQ(dock.getDetectedShips().size(), 1u);
    EXPECT_EQ(dock.getDetectedShips().at(15).getCargoLoaded(), 40);
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window.get())), "(!) Tarvenor");
    ASSERT_EQ(dock.getInvites().count("s9"), 1u);
    EXPECT_EQ(dock.getInvites().at("s9").title(), "Gull");

    // The decline reaches the server; the reply with its seq ends the
    // invitation and announces it without parameters.
    r.seen.clear();
    const int32_t seq = user.getDock().declineInvite("s9");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(dock.getPendingSeq(), seq);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !r.seen.empty(); }));
    EXPECT_TRUE(dock.getInvites().empty());
    EXPECT_EQ(dock.getPendingSeq(), -1);
    EXPECT_TRUE(r.seen[0].second.empty());

    std::ifstream log(dir.file("commands.log"));
    std::vector<std::string> declines;
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("declineShipInvite ", 0) == 0)
            declines.push_back(line);
    }
    ASSERT_EQ(declines.size(), 1u);
    EXPECT_NE(declines[0].find("s9"), std::string::npos) << declines[0];
    EXPECT_NE(declines[0].find(std::to_string(seq)), std::string::npos) << declines[0];
}

} // namespace dockshipendtoendtest
