// The main window against the project's local game server: the login state
// waits for the cross-shard list fetched over HTTPS, a refused command shows
// the information alert, and the busy overlay's "Прервать" reaches the server.
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIAlert.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "screens/login/Frame.h"
#include "screens/main/GUILoader.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using Vesku::Network::Logic::ScriptClient;

struct SessionLog : EventListener {
    SessionLog()
    {
        for (Evt code : {Evt::LoginActionLogin, Evt::LoginActionEnter, Evt::LogRecord})
            Model::instance()->addListener(code, this);
    }
    ~SessionLog() override { unsubscribeAll(); }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        if (code == Evt::LoginActionLogin)
            login = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(p, "event", nullptr);
        if (code == Evt::LoginActionEnter)
            enter = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionEnter>>(p, "event", nullptr);
        if (code == Evt::LogRecord)
            if (auto r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(p, "record"))
                lines.push_back(*(*r)->title + " " + (*r)->bodyText());
    }
    bool logged(const std::string& text) const
    {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::shared_ptr<Vesku::Login::Event::ActionLogin> login;
    std::shared_ptr<Vesku::Login::Event::ActionEnter> enter;
    std::vector<std::string> lines;
};

using testsupport::labelTreeHas;

class MainGUIEndToEnd : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        platform::setWritableFolderOverride(dir.path());
        VeskuServer::destroyInstance();
        ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        CrossShard::instance().reset();
        testsupport::loadGuiBundleAtlas();
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(kWidth, kHeight);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
    }
    void TearDown() override
    {
        testsupport::resetGameSession();
        CrossShard::instance().reset();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    bool pump(const std::function<bool()>& done)
    {
        return testsupport::pumpUntil([&] {
            frame();
            return done();
        });
    }
    // The screen over white, so that darkening shows.
    void drawOnWhite()
    {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
    }
    testsupport::TempDir dir;
};

TEST_F(MainGUIEndToEnd, LoginWaitsForTheShardListAndTheGameScreenShowsRefusalsAndInterrupts)
{
    std::ofstream(dir.file("scenario.json"))
        << R"({"replies": {"buyItem": {"status": false, "error": "Недостаточно денег"}}})";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    SessionLog log;

    // State 2: the login controller only once the list has arrived.
    gui->setState(MainGUI::StateLogin);
    EXPECT_FALSE(gui->getLoginFrame());
    ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
    EXPECT_TRUE(CrossShard::instance().document(CrossShard::Main));

    ScriptClient& client = ScriptClient::instance();
    client.login("player@tarvenor.local", "secret");
    ASSERT_TRUE(pump([&] { return log.login != nullptr; }));
    ASSERT_TRUE(log.login->status && log.login->users && !log.login->users->empty());
    client.enter(log.login->cookies, int64_t(log.login->users->at(0).uid()), "local");
    ASSERT_TRUE(pump([&] { return log.enter != nullptr; }));
    ASSERT_TRUE(log.enter->status());
    VeskuServer& vs = VeskuServer::instance();
    vs.enter();
    ASSERT_TRUE(pump([&] { return vs.waitingCommands.empty() && vs.serverTime > 0.0; }));

    gui->setState(MainGUI::StateLoading);
    gui->setState(MainGUI::StateLocation);
    frame();

    // A refused command: the information alert with the server's text.
    core::Amf buy = core::Amf::makeArray();
    buy["cmd"] = "buyItem";
    ASSERT_GT(vs.sendServerCommand(buy, false), 0);
    ASSERT_TRUE(pump([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
    ASSERT_TRUE(gui->getAlert()->getTitleLabel());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ИНФОРМАЦИЯ"); // titles are upper case
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "Недостаточно"));
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "денег"));
    frames(60);
    drawOnWhite();
    const auto panel = readPixel(kWidth / 2, kHeight / 2);
    gui->getAlert()->close();
    frames(60);

    // The busy overlay darkens the screen; "Прервать" sends the interrupt.
    drawOnWhite();
    const auto clear = readPixel(4, 4);
    int finished = 0;
    gui->showLoader("Ремонт", vs.serverTime + 100.0, true, [&] { ++finished; }, false);
    frames(2);
    drawOnWhite();
    const auto dark = readPixel(4, 4);
    EXPECT_LT(int(dark.r) + dark.g + dark.b, int(clear.r) + clear.g + clear.b);
    EXPECT_FALSE(panel == clear);
    auto button = gui->getLoader()->getInterruptButton();
    ASSERT_TRUE(button);
    const auto at = button->convertToWorldSpace(cocos2d::CCPoint(button->getWidth() / 2.0f, 4.0f));
    press(at.x, at.y);
    release(at.x, at.y);
    ASSERT_TRUE(pump([&] { return log.logged("<< CMD: interruptAction"); }));
    ASSERT_TRUE(pump([&] { return vs.waitingCommands.empty(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(gui->getLoader()->isOpen());
}

} // namespace
