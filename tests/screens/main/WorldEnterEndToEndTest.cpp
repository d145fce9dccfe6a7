// The whole road into the game against the project's local game server:
// log-in through the account script, World's data load (particles,
// configuration, settings, the data-file lists and their comparison, the
// tables, the account language's locale atlas), the enter sequence with
// "enter" sent over TCP, the game screen reached; then a log-out and a
// second log-in in the same run.
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/LoadController.h"
#include "data/LoadItemInterface.h"
#include "data/Settings.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "app/LocalSettings.h"
#include "data/loaders/ConfigLoader.h"
#include "data/loaders/GuiParticlesPreloader.h"
#include "data/loaders/LocaleAtlasPreloader.h"
#include "features/bank/PaymentProducts.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "network/ConnectionKeeper.h"
#include "network/CrossShard.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/MagicParticles.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "resources/ResourceManager.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace world_enter_end_to_end_test {

// The load steps as they start, the failures reported and the enter replies
// the keeper is handed.
struct LoadWatch : EventListener {
    LoadWatch()
    {
        for (Evt code : {Evt::LoadFailed, Evt::EnterReply, Evt::PaymentProductsLoaded})
            Model::instance()->addListener(code, this);
    }
    ~LoadWatch() override { unsubscribeAll(); }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        if (code == Evt::LoadFailed)
            failures.push_back(getAnyValue<std::string>(p, "url", "?"));
        else if (code == Evt::EnterReply)
            ++enterReplies;
        else
            ++paymentProducts;
    }
    std::vector<std::string> failures;
    int enterReplies = 0;
    int paymentProducts = 0;
};

// The kinds of the data load's steps in order, read off the controller as
// World queued them.
std::vector<std::string> stepKinds(const LoadController& controller)
{
    std::vector<std::shared_ptr<LoadItemInterface>> steps{controller.current()};
    steps.insert(steps.end(), controller.queued().begin(), controller.queued().end());
    std::vector<std::string> kinds;
    for (const auto& step : steps) {
        if (std::dynamic_pointer_cast<GuiParticlesPreloader>(step))
            kinds.push_back("particles");
        else if (std::dynamic_pointer_cast<ConfigLoader>(step))
            kinds.push_back("config");
        else if (std::dynamic_pointer_cast<LocaleAtlasPreloader>(step))
            kinds.push_back("locale atlas");
        else
            kinds.push_back("other");
    }
    return kinds;
}

class WorldEnterEndToEnd : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        platform::setWritableFolderOverride(dir.path());
        VeskuServer::destroyInstance();
        Vesku::Network::Logic::ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        CrossShard::instance().reset();
        testsupport::loadGuiBundleAtlas();
        // The particle kit as the launch sets it up.
        MP_Manager::instance().destroyAll();
        platform::magicReset();
        device = std::make_unique<MP_Device_WRAP>(kWidth, kHeight);
        device->create();
        MP_Manager::instance().initialize();
        savedLocale = World::instance().localeLanguage();
    }
    void TearDown() override
    {
        World::instance().setLocaleLanguage(savedLocale);
        World::instance().setLanguageOverride(std::nullopt);
        testsupport::resetGameSession();
        CrossShard::instance().reset();
        MP_Manager::instance().destroyAll();
        device.reset();
        platform::magicReset();
        GuiTestScreen::TearDown();
    }
    // Runs World's frames until the client is in the game (phase 5) or a
    // load step failed.
    bool enterTheGame(const LoadWatch& watch)
    {
        return testsupport::pumpUntil(
            [&] { return World::instance().loginPhase() == 5 || !watch.failures.empty(); }, 120.0);
    }
    testsupport::TempDir dir;
    std::unique_ptr<MP_Device_WRAP> device;
    std::string savedLocale;
};

TEST_F(WorldEnterEndToEnd, LogInLoadEnterTheGameLogOutAndEnterAgain)
{
    const std::string commands = dir.file("commands.log");
    std::ofstream(dir.file("scenario.json")) << "{\"commandLog\": \"" << commands << "\"}";
    testsupport::LocalServerProcess server(
        {"--world", testsupport::binaryDir() + "/worlds/small", "--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    World& world = World::instance();
    LoadWatch watch;
    // The loaded atlas is of another language than the account's, so the
    // load brings the account's.
    world.setLocaleLanguage("ko");
    setGameLoadCount(1);
    world.getUser().kind = 2;

    // The login controller's enter branch: log in, enter the character, then
    // World's data load.
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    const core::Amf& lang = VeskuServer::instance().entryRecord["lang"];
    ASSERT_TRUE(lang.isString());
    const bool particlesFirst = !world.particlesQueued();
    world.onLoginButton();
    ASSERT_TRUE(world.dataLoader());
    std::vector<std::string> kinds = stepKinds(*world.dataLoader());
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), particlesFirst ? "particles" : "config");
    EXPECT_EQ(kinds.back(), "locale atlas");
    EXPECT_EQ(world.localeLanguage(), lang.toString());
    EXPECT_EQ(world.previousLocaleAtlasLang(), std::optional<std::string>("ko"));
    EXPECT_NE(world.getMainGui()->getState(), MainGUI::StateLocation);

    // The whole load, then the enter sequence.
    ASSERT_TRUE(enterTheGame(watch));
    EXPECT_TRUE(watch.failures.empty()) << watch.failures.front();
    EXPECT_FALSE(world.dataLoader());
    if (particlesFirst) {
        EXPECT_GE(MP_Manager::instance().emitters.size(), 30u);
    }
    EXPECT_FALSE(world.getItemTpls().empty());
    EXPECT_FALSE(world.getSettings().amfRecord().empty());
    EXPECT_TRUE(world.getConfig().isArray());
    EXPECT_EQ(getGameLoadCount(), 2);
    EXPECT_EQ(world.languageOverride(), std::optional<std::string>(lang.toString()));
    EXPECT_FALSE(world.previousLocaleAtlasLang());
    EXPECT_EQ(world.getUser().kind, 2) << "the player's kind survives the new model";
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLocation);
    EXPECT_EQ(PaymentProducts::instance().state, 1);

    // The game server answers "enter" over TCP; the keeper is in the game.
    VeskuServer& vs = VeskuServer::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.enterReplies > 0 && vs.waitingCommands.empty(); }));
    ASSERT_TRUE(world.connectionKeeper());
    EXPECT_EQ(world.connectionKeeper()->state, ConnectionKeeper::InGame);
    EXPECT_EQ(watch.paymentProducts, 1);
    const std::vector<std::string> lines = testsupport::readLines(commands);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().compare(0, 6, "enter "), 0) << lines.front();

    // Log-out: the login screen, no game connection, a fresh keeper.
    world.resetSession();
    EXPECT_EQ(world.loginPhase(), 3);
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLogin);
    EXPECT_TRUE(VeskuServer::instance().entryRecord.isUndefined());
    EXPECT_TRUE(world.getSettings().amfRecord().empty());
    ASSERT_TRUE(world.connectionKeeper());
    EXPECT_EQ(world.connectionKeeper()->state, ConnectionKeeper::Idle);

    // The second log-in of the run: no particle step, the same language, so
    // no atlas either; the game is entered again.
    ASSERT_TRUE(testsupport::logInToLocalServer(server));
    world.onLoginButton();
    ASSERT_TRUE(world.dataLoader());
    kinds = stepKinds(*world.dataLoader());
    EXPECT_EQ(kinds.front(), "config");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "locale atlas"), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "particles"), 0);
    ASSERT_TRUE(enterTheGame(watch));
    EXPECT_TRUE(watch.failures.empty()) << watch.failures.front();
    EXPECT_FALSE(world.getSettings().amfRecord().empty()) << "the settings came again with the new load";
    EXPECT_EQ(getGameLoadCount(), 3);
    EXPECT_EQ(world.getMainGui()->getState(), MainGUI::StateLocation);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.enterReplies > 1; }));
    EXPECT_EQ(world.connectionKeeper()->state, ConnectionKeeper::InGame);
    const std::vector<std::string> after = testsupport::readLines(commands);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const std::string& l) { return l.compare(0, 6, "enter ") == 0; }),
              2);
}

} // namespace world_enter_end_to_end_test
