// The main window against the project's local game server: the login state
// waits for the cross-shard list fetched over HTTPS, a refused command shows
// the information alert, and the busy overlay's "Прервать" reaches the server.
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/LogRecord.h"
#include "app/ShellState.h"
#include "data/ChatChannel.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/SeaportSettings.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/notifications/MinerAttackFrame.h"
#include "features/quests/TutorialManager.h"
#include "fight/CommandsManager.h"
#include "network/BackgroundDownloader.h"
#include "features/notifications/ShipArrivalFrame.h"
#include "features/notifications/ShipInviteFrame.h"
#include "features/notifications/ShipInviteGoneFrame.h"
#include "features/notifications/UniqueItemFrame.h"
#include "player/UserVO.h"
#include "gui/windows/NotificationItems.h"
#include "network/ConnectionKeeper.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/text/GUILabel.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIWindow2.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "network/LoginEvents.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "screens/login/LoginFrame.h"
#include "screens/main/GUILoader.h"
#include "screens/main/MainGUI.h"
#include "support/ChatChannelTable.h"
#include "support/GameScreenChecks.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/KeyboardInput.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using Vesku::Network::Logic::ScriptClient;

struct SessionLog : EventListener {
    SessionLog()
    {
        for (Evt code : {Evt::LoginActionLogin, Evt::LoginActionEnter, Evt::LogRecord, Evt::EnterReply})
            Model::instance()->addListener(code, this);
    }
    ~SessionLog() override { unsubscribeAll(); }
    void onEvent(Evt code, EventDispatcher*, const EventParams& p) override
    {
        if (code == Evt::EnterReply)
            ++enterReplies;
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
    int enterReplies = 0;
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
    bool pump(const std::function<bool()>& done, float frameTime = 0.001f)
    {
        return testsupport::pumpUntil(
            [&] {
                frame();
                return done();
            },
            60.0, frameTime);
    }
    // The account script's log-in with the built-in account and its enter of
    // the first character.
    void logInAndEnterScript(SessionLog& log)
    {
        log.login.reset();
        log.enter.reset();
        ScriptClient& client = ScriptClient::instance();
        client.login("player@tarvenor.local", "secret");
        ASSERT_TRUE(pump([&] { return log.login != nullptr; }));
        ASSERT_TRUE(log.login->status && log.login->users && !log.login->users->empty());
        client.enter(log.login->cookies, int64_t(log.login->users->at(0).uid()), "local");
        ASSERT_TRUE(pump([&] { return log.enter != nullptr; }));
        ASSERT_TRUE(log.enter->status());
    }
    // Logs in with the built-in account, enters the first character and the
    // game server, and shows the game screen.
    void enterGameScreen(const testsupport::LocalServerProcess& server, SessionLog& log)
    {
        Vesku::Network::CurlClient::setCaBundle(server.caFile());
        LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
        gui->setState(MainGUI::StateLogin);
        EXPECT_FALSE(gui->getLoginFrame());
        ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
        EXPECT_TRUE(CrossShard::instance().document(CrossShard::Main));
        logInAndEnterScript(log);
        if (HasFatalFailure())
            return;
        VeskuServer& vs = VeskuServer::instance();
        // The log-in's frames moved the clock; from here it moves only when the
        // enter reply sets it (frames of no length).
        vs.serverTime = 0.0;
        vs.enter();
        ASSERT_TRUE(pump([&] { return vs.waitingCommands.empty() && vs.serverTime > 0.0; }, 0.0f));
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        frame();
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
    SessionLog log;
    enterGameScreen(server, log);
    if (HasFatalFailure())
        return;
    VeskuServer& vs = VeskuServer::instance();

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
    const auto clear = readPixel(4, kHeight - 4);
    int finished = 0;
    gui->showLoader("Ремонт", vs.serverTime + 100.0, true, [&] { ++finished; }, false);
    frames(2);
    drawOnWhite();
    const auto dark = readPixel(4, kHeight - 4);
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


TEST_F(MainGUIEndToEnd, PushedEventsBringTheirTilesAndLeavingEndsTheFrameLoop)
{
    // The game screen's scenario of the local server: its first push is a
    // unique item, template 77.
    testsupport::LocalServerProcess server(
        {"--scenario", testsupport::sourceDir() + "/tools/LocalServer/scenarios/game-screen.json"});
    ASSERT_TRUE(server.running());
    AmfLongMap<ItemTpl> templates;
    core::Amf unique = core::Amf::makeArray();
    unique["id"] = core::Amf(77);
    unique["title"] = "Клинок";
    unique["uniqueItem"] = core::Amf(true);
    templates.emplace(77, ItemTpl::fromAmf(unique));
    World::instance().setItemTpls(std::move(templates));
    SessionLog log;
    enterGameScreen(server, log);
    if (HasFatalFailure())
        return;
    // The scenario's pushes start with this command, once the screen is up.
    core::Amf trigger = core::Amf::makeArray();
    trigger["cmd"] = "getQueuesInfo";
    EXPECT_GT(VeskuServer::instance().sendServerCommand(trigger, false), 0);

    // The pushed item is unique: its tile joins the notification column.
    auto column = gui->getNotifications();
    ASSERT_TRUE(column);
    auto uniqueTile = [&] {
        for (const auto& child : column->getChildren())
            if (std::dynamic_pointer_cast<Modules::Notifications::UniqueItem::ItemFrame>(child))
                return true;
        return false;
    };
    ASSERT_TRUE(pump(uniqueTile));
    frames(10);
    drawOnWhite();
    EXPECT_TRUE(labelTreeHas(*column, "Вам выпал уникальный предмет"));
    EXPECT_TRUE(labelTreeHas(*column, "\"Клинок\""));

    // A shortcut key pressed on the keyboard path opens its window (no modal
    // layer lingers on the entered game screen); Escape closes it, then asks
    // to leave.
    testsupport::pressKey(SDL_SCANCODE_M, SDLK_m);
    GUIWidgetPtr map = gui->findWidgetByName("map", true, false);
    ASSERT_TRUE(map);
    ASSERT_TRUE(pump([&] { return map->isOpen(); }));
    frame();
    Model::instance()->dispatchEvent(Evt::BackKey, {});
    pump([&] { return !map->isOpen(); });
    EXPECT_FALSE(map->isOpen());
    ShellState::running = true;
    Model::instance()->dispatchEvent(Evt::BackKey, {});
    ASSERT_TRUE(pump([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "Выход"));
    WidgetParam param;
    gui->onWidgetAction(gui->getAlert().get(), -202, Evt::AlertButton, param);
    EXPECT_FALSE(ShellState::running) << "the frame loop ends and the normal shutdown runs";
    World::instance().setItemTpls({});
}

// The game-screen scenario's pushes reach their views through the routing:
// the crew ship's arrival and the ship invitation's expiry, the attack on a
// farm point, the level-up to the trade chat's level (that
// of the generated world's settings) and a refused push with the server's
// error text.
TEST_F(MainGUIEndToEnd, ScenarioPushesBringTheirTilesWindowsAndAlerts)
{
    testsupport::LocalServerProcess server(
        {"--scenario", testsupport::sourceDir() + "/tools/LocalServer/scenarios/game-screen.json"});
    ASSERT_TRUE(server.running());
    SessionLog log;
    enterGameScreen(server, log);
    if (HasFatalFailure())
        return;
    // Static data of the generated world that the pushes need; the
    // keep-alive stays at its usual interval.
    core::Amf settings = core::Amf::makeArray();
    settings["tradeMinLevel"] = core::Amf(10);
    settings["pingTimeout"] = core::Amf(30000);
    World::instance().setSettings(Settings::fromAmf(settings));
    // The scenario's party is the crew of ship "ship-7" (party template 5),
    // which sails (state 2) until it is pushed idle (state 0).
    core::Amf seaport = core::Amf::makeArray();
    seaport["partyTplId"] = core::Amf(5);
    core::Amf states = core::Amf::makeArray();
    states["Idle"] = core::Amf(0);
    states["Sailing"] = core::Amf(2);
    seaport["shipStates"] = states;
    World::instance().setSeaportSettings(SeaportSettings::fromAmf(seaport));
    core::Amf trigger = core::Amf::makeArray();
    trigger["cmd"] = "getQueuesInfo";
    EXPECT_GT(VeskuServer::instance().sendServerCommand(trigger, false), 0);

    ASSERT_TRUE(gui->getNotifications());
    auto has = [&](auto* tag) {
        using Tile = std::remove_pointer_t<decltype(tag)>;
        if (!gui->getNotifications())
            return false;
        for (const auto& child : gui->getNotifications()->getChildren())
            if (std::dynamic_pointer_cast<Tile>(child))
                return true;
        return false;
    };
    using Arrival = Modules::Notifications::Ship::Arrival::ItemFrame;
    using Gone = Modules::Notifications::Ship::Dead::ItemFrame;
    using Attack = Modules::Notifications::MinerAttack::ItemFrame;
    using Invite = Modules::Notifications::Ship::Invite::ItemFrame;
    bool arrived = false, gone = false, attacked = false;
    ASSERT_TRUE(pump([&] {
        arrived = arrived || has(static_cast<Arrival*>(nullptr));
        gone = gone || has(static_cast<Gone*>(nullptr));
        attacked = attacked || has(static_cast<Attack*>(nullptr));
        return has(static_cast<Arrival*>(nullptr)) && has(static_cast<Gone*>(nullptr)) &&
               has(static_cast<Attack*>(nullptr));
    })) << "arrival " << arrived << " gone " << gone << " attack " << attacked;
    auto column = gui->getNotifications();
    EXPECT_EQ(World::instance().getUser().getCrewShipKey(), "ship-7");
    EXPECT_TRUE(labelTreeHas(*column, "Ваш корабль причалил к берегу"));
    // The expired invitation's tile went; its gone tile names the ship.
    EXPECT_FALSE(has(static_cast<Invite*>(nullptr)));
    EXPECT_TRUE(labelTreeHas(*column, "больше не актуально"));
    // The attacked point is not in the static data.
    EXPECT_TRUE(labelTreeHas(*column, "атаковал ваших рабочих!"));
    // Level 10 is the trade chat's level: its tab joins the chat.
    EXPECT_EQ(World::instance().getUser().level, 10);
    ASSERT_TRUE(gui->getChatPanel());
    int tradeTabs = 0;
    for (const auto& tab : gui->getChatPanel()->getChannelTabs()->getTabs())
        if (const auto chatTab = std::dynamic_pointer_cast<GUIChatChannelTab>(tab))
            tradeTabs += chatTab->data.getId() == "chatTab#trade" ? 1 : 0;
    EXPECT_EQ(tradeTabs, 1);
    GUIWidgetPtr levelUp = gui->findWidgetByName("levelUp", true, false);
    EXPECT_TRUE(levelUp && levelUp->isOpen());
    frames(5);
    drawOnWhite();

    // A push with a failed status shows the server's text as it is.
    core::Amf probe = core::Amf::makeArray();
    probe["cmd"] = "getServerState";
    EXPECT_GT(VeskuServer::instance().sendServerCommand(probe, false), 0);
    ASSERT_TRUE(pump([&] {
        return gui->getAlert() && gui->getAlert()->isOpen() && labelTreeHas(*gui->getAlert(), "перегружен");
    }));
    // The server's text is escaped before it enters the markup: its angle
    // brackets show as they are.
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "<перегружен>"));
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "ИНФОРМАЦИЯ"));
    World::instance().setSettings(Settings());
    World::instance().setSeaportSettings(SeaportSettings());
}

// Every window of the build order, opened by its name through the main
// window's module request (Evt::OpenModule) on the game screen reached
// through the local server: its frame covers the rectangle its size gives
// and its title panel is drawn where it lies; then it closes. Back on the
// login screen every one of them is gone and nothing is left listening on
// Model.
TEST_F(MainGUIEndToEnd, EveryWindowOfTheBuildOrderOpensByNameDrawsAndGoesWithTheScreen)
{
    testsupport::LocalServerProcess server;
    ASSERT_TRUE(server.running());
    SessionLog log;
    enterGameScreen(server, log);
    if (HasFatalFailure())
        return;
    // The count is taken on the loading screen after a login screen, as the
    // test returns to them: the login screen's own fields listen while it is
    // shown.
    gui->setState(MainGUI::StateLogin);
    gui->setState(MainGUI::StateLoading);
    Model::instance()->dispatchQueuedEvents();
    const size_t listeners = Model::instance()->listenerCount();
    gui->setState(MainGUI::StateLocation);
    frame();

    // The colour of one point of a window drawn alone, in the window's own
    // coordinates: the window is moved so that the point lands in the middle
    // of the framebuffer.
    auto windowPixelAt = [&](GUIWidget& window, int32_t x, int32_t y) {
        window.setPosition(kWidth / 2 - x, kHeight / 2 - y, 0x24);
        clear();
        window.visit();
        return readPixel(kWidth / 2, kHeight / 2);
    };
    const testsupport::Rgba black{0, 0, 0, 255};
    std::vector<std::string> notOpened;
    int checked = 0;
    for (const GUIWidgetPtr& w : gui->gameScreenWidgets()) {
        auto* window = dynamic_cast<GUIWindow2*>(w.get());
        if (!window || w->getName().empty())
            continue;
        const std::string name = w->getName();
        SCOPED_TRACE(name);
        // Two windows share a name (the kill rewards, the upgrade windows):
        // the name opens the first.
        if (gui->findWidgetByName(name, false, false) != w)
            continue;
        EXPECT_FALSE(w->isOpen());
        openModule(name, 1);
        pump([&] { return w->isOpen(); }, 0.02f);
        if (!w->isOpen()) {
            notOpened.push_back(name);
            continue;
        }
        // Past the opening animation.
        frames(30, 0.02f);
        window->updateLayout();
        const int32_t width = w->getWidth();
        const int32_t height = w->getHeight();
        if (width > 16 && height > 16) {
            ++checked;
            EXPECT_FALSE(windowPixelAt(*w, width / 2, 4) == black);
            EXPECT_FALSE(windowPixelAt(*w, 4, height / 2) == black);
            EXPECT_FALSE(windowPixelAt(*w, width - 5, height / 2) == black);
            const GUIFramePtr& title = window->getTitlePanel();
            if (title && title->isVisible() && title->getWidth() > 4 && title->getHeight() > 4) {
                EXPECT_FALSE(windowPixelAt(*w, title->getLeft() + title->getWidth() / 2,
                                           title->getBottom() + title->getHeight() / 2) == black);
            }
        }
        closeModule(name);
        pump([&] { return !w->isOpen(); }, 0.02f);
        EXPECT_FALSE(w->isOpen());
        frame();
    }
    // The windows that the name alone does not open: the clan exchanger
    // needs a clan of the player's.
    EXPECT_EQ(notOpened, (std::vector<std::string>{"clanexchanger"}));
    EXPECT_GT(checked, 50);

    testsupport::expectGameScreenGoneOnLogin(*gui, listeners);
}

TEST_F(MainGUIEndToEnd, ASilentServerBringsTheReconnectDialogAndRestoreEntersAgain)
{
    testsupport::LocalServerProcess server({"--fault", "stall-after-enter"});
    ASSERT_TRUE(server.running());
    World::instance().setConnectionKeeper(std::make_unique<ConnectionKeeper>());
    core::Amf settings = core::Amf::makeArray();
    settings["pingTimeout"] = int32_t(200);
    World::instance().setSettings(Settings::fromAmf(settings));
    SessionLog log;
    enterGameScreen(server, log);
    World::instance().setSettings(Settings());
    if (HasFatalFailure())
        return;
    // The keep-alive meets silence: the dialog with "Восстановить" (-66).
    ASSERT_TRUE(pump([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "Восстановить"));
    const int entersBefore = log.enterReplies;
    WidgetParam param;
    gui->onWidgetAction(gui->getAlert().get(), -66, Evt::AlertButton, param);
    EXPECT_EQ(World::instance().connectionKeeper()->state, ConnectionKeeper::LoggingInAgain);
    ASSERT_TRUE(pump([&] { return log.enterReplies > entersBefore; }));
    EXPECT_TRUE(log.logged("<< CMD: enter"));
    // An idle keeper, as World has from its start.
    World::instance().setConnectionKeeper(std::make_unique<ConnectionKeeper>());
}

// One session ends and the next begins with nothing of the old one: the
// game server drops the connection at the first command after "enter"; the
// reconnect dialog's "Восстановить" enters again with no fight command,
// blocked interface or waiting command of the first session left; the log-out
// ends the background download, and the next log-in starts none.
TEST_F(MainGUIEndToEnd, AReconnectAndALogOutLeaveNothingOfTheOldSession)
{
    using Vesku::Network::BackgroundDownloader;
    struct Blocks : EventListener {
        Blocks() { Model::instance()->addListener(Evt::BlockUI, this); }
        ~Blocks() override { unsubscribeAll(); }
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            values.push_back(getAnyValue<bool>(p, "blockUI", true));
        }
        std::vector<bool> values;
    };
    testsupport::LocalServerProcess server({"--fault", "drop-after-enter"});
    ASSERT_TRUE(server.running());
    World::instance().setConnectionKeeper(std::make_unique<ConnectionKeeper>());
    SessionLog log;
    Blocks blocks;
    enterGameScreen(server, log);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(pump([&] { return World::instance().connectionKeeper()->state == ConnectionKeeper::InGame; }));
    VeskuServer& vs = VeskuServer::instance();

    // The first session: a fight command running in its queue, a tutorial
    // step that blocks the interface, and the background download of six
    // files the cache lacks (two asked at a time; the requests stay open).
    auto command = std::make_shared<BaseCmd>();
    // A time-out far away: the frame step counts the command's time.
    command->timeout = 1.0e9f;
    CommandsManager::instance()->enqueueAsync(command);
    TutorialManager& tutorial = TutorialManager::instance();
    tutorial.running = true;
    tutorial.currentStep = "step";
    EventParams block;
    block["blockUI"] = true;
    Model::instance()->queueEvent(Evt::BlockUI, block);
    std::vector<std::string> reads;
    testsupport::FreshDownloader fresh;
    BackgroundDownloader& downloader = BackgroundDownloader::instance();
    downloader.setServices(testsupport::recordingDownloads(reads));
    std::vector<LoadFileInfo> files(6);
    for (size_t i = 0; i < files.size(); ++i)
        files[i].name = "data/file" + std::to_string(i) + ".png";
    downloader.setFiles(files);
    ASSERT_TRUE(pump([&] { return command->elapsed > 0.0f && !blocks.values.empty(); }));
    EXPECT_EQ(downloader.pendingCount(), 2u);
    EXPECT_EQ(downloader.queuedCount(), 4u);

    // The server drops the connection at the next command: the dialog.
    core::Amf store = core::Amf::makeArray();
    store["cmd"] = "storeCustomData";
    store["key"] = "k";
    store["val"] = "";
    ASSERT_GT(vs.sendServerCommand(store, false), 0);
    ASSERT_TRUE(pump([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
    ASSERT_TRUE(labelTreeHas(*gui->getAlert(), "Восстановить"));
    frames(3);
    EXPECT_TRUE(CommandsManager::instance()->getCommands().empty());
    EXPECT_TRUE(CommandsManager::instance()->getQueues().empty());
    const float ran = command->elapsed;
    EXPECT_TRUE(tutorial.currentStep.empty());
    EXPECT_FALSE(tutorial.running);
    ASSERT_FALSE(blocks.values.empty());
    EXPECT_FALSE(blocks.values.back());
    EXPECT_TRUE(vs.waitingCommands.empty());
    EXPECT_TRUE(vs.entryRecord.isUndefined());
    // The download is paused: fast frames ask for nothing more.
    EXPECT_TRUE(downloader.isIdle());
    const size_t asked = reads.size();
    testsupport::pumpFor(0.05);
    EXPECT_EQ(reads.size(), asked);

    // "Восстановить", clicked: the log-in again and a new "enter".
    const int entersBefore = log.enterReplies;
    const auto& buttons = gui->getAlert()->getButtonsFrame()->getChildren();
    ASSERT_EQ(buttons.size(), 1u);
    const auto restore = std::dynamic_pointer_cast<GUIWidget>(buttons.front());
    const auto at = restore->convertToWorldSpace(
        cocos2d::CCPoint(restore->getWidth() / 2.0f, restore->getHeight() / 2.0f));
    press(at.x, at.y);
    release(at.x, at.y);
    ASSERT_TRUE(pump([&] {
        return log.enterReplies > entersBefore &&
               World::instance().connectionKeeper()->state == ConnectionKeeper::InGame;
    }));
    EXPECT_FALSE(gui->getAlert()->isOpen());
    // Nothing of the first session came back with it.
    frames(3);
    EXPECT_TRUE(CommandsManager::instance()->getCommands().empty());
    EXPECT_EQ(command->elapsed, ran);
    EXPECT_FALSE(blocks.values.back());
    EXPECT_TRUE(tutorial.currentStep.empty());
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("<< CMD: storeCustomData") != std::string::npos; }),
              1);

    // The game menu's leave: log-out. The download ends for good.
    WidgetParam param;
    gui->onWidgetAction(gui.get(), -151, Evt::AlertButton, param);
    EXPECT_EQ(gui->getState(), MainGUI::StateLogin);
    EXPECT_TRUE(downloader.isFinished());
    EXPECT_EQ(downloader.queuedCount(), 0u);
    EXPECT_EQ(downloader.pendingCount(), 0u);

    // In again: the new session's download queue is empty and asks nothing.
    const int entersAfterLogOut = log.enterReplies;
    logInAndEnterScript(log);
    if (HasFatalFailure())
        return;
    VeskuServer::instance().enter();
    ASSERT_TRUE(pump([&] { return log.enterReplies > entersAfterLogOut; }));
    downloader.start();
    testsupport::pumpFor(0.05);
    EXPECT_EQ(downloader.queuedCount(), 0u);
    EXPECT_EQ(downloader.pendingCount(), 0u);
    EXPECT_EQ(reads.size(), asked);
    World::instance().setConnectionKeeper(std::make_unique<ConnectionKeeper>());
}

} // namespace

namespace {

// The stored chat tab sets of the server's log (custom data records with
// "tabs"; the log masks the key), decoded, in order.
std::vector<core::Amf> loggedChatRecords(const std::string& log)
{
    std::vector<core::Amf> records;
    size_t at = 0;
    while ((at = log.find("<< storeCustomData", at)) != std::string::npos) {
        const size_t end = log.find("<< ", at + 3);
        const std::string block = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at += 3;
        const size_t val = block.find("\"val\":\"");
        if (val == std::string::npos)
            continue;
        const size_t from = val + 7;
        const size_t to = block.find('"', from);
        core::Amf value;
        if (to != std::string::npos && UserVO::decodeCustomDataValue(block.substr(from, to - from), value) &&
            value.isArray() && value.find("tabs"))
            records.push_back(value);
    }
    return records;
}

} // namespace

// The chat against the local server: the stored tab set comes back without
// the clan tab of the clanless player, the chat button opens the panel with
// the restored tab row, and joining and leaving a party adds and removes
// "Групповой", storing the set each time.
TEST_F(MainGUIEndToEnd, ChatTabsComeBackAndFollowTheParty)
{
    testsupport::LocalServerProcess server(
        {"--scenario", testsupport::sourceDir() + "/tools/LocalServer/scenarios/game-screen.json"}, true, true);
    ASSERT_TRUE(server.running());
    testsupport::installGeneratedChatChannels();
    SessionLog log;
    enterGameScreen(server, log);
    if (HasFatalFailure())
        return;
    const auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    auto rowIds = [&] {
        std::string out;
        for (const auto& entry : chat->getChannelTabs()->getTabs()) {
            const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry);
            out += out.empty() ? "" : ",";
            out += !tab ? "?" : tab->getTag() == GUIChatChannelTab::NewTabTag ? "+" : tab->data.getId();
        }
        return out;
    };
    ASSERT_TRUE(pump([&] { return rowIds() == "chatTab#common,chatTab#1700000000,+"; }))
        << "row: " << rowIds() << " stored: " << World::instance().getUser().chatSettings.logText();
    // The player's title is a label's text, never markup.
    EXPECT_TRUE(labelTreeHas(*chat->getChannelTabs(), "Мой <b>чат</b>"));
    EXPECT_FALSE(labelTreeHas(*chat->getChannelTabs(), "Клановый"));

    // The chat button opens the panel.
    const auto& bottom = gui->getBottomPanel();
    ASSERT_TRUE(bottom && bottom->getChatButton());
    GUISpriteButton& button = *bottom->getChatButton();
    const cocos2d::CCPoint centre = button.convertToWorldSpace(
        cocos2d::CCPoint(float(button.getWidth()) / 2.0f, float(button.getHeight()) / 2.0f));
    press(centre.x, centre.y);
    frame();
    release(centre.x, centre.y);
    ASSERT_TRUE(pump([&] { return chat->isOpen(); }));
    frames(2);
    // The open panel shows on the screen (its tab row, a few pixels wide in
    // this small window, is inside it).
    const auto& row = chat->getChannelTabs();
    const cocos2d::CCPoint origin = chat->convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    const int32_t left = int32_t(origin.x), bottomY = int32_t(origin.y);
    const int32_t right = std::min(kWidth, left + chat->getWidth());
    const int32_t top = std::min(kHeight, bottomY + chat->getHeight());
    ASSERT_TRUE(right > left && top > bottomY) << left << "," << bottomY << " " << right << "," << top;
    const auto shown = drawOffscreen(kWidth, kHeight);
    chat->setVisible(false);
    const auto hidden = drawOffscreen(kWidth, kHeight);
    chat->setVisible(true);
    size_t differing = 0;
    for (int32_t y = std::max(0, bottomY); y < top; ++y)
        for (int32_t x = std::max(0, left); x < right; ++x) {
            const size_t i = (size_t(y) * size_t(kWidth) + size_t(x)) * 4;
            differing += shown[i] != hidden[i] || shown[i + 1] != hidden[i + 1] || shown[i + 2] != hidden[i + 2];
        }
    EXPECT_GT(differing, 0u) << "the opened panel shows";

    // Joining a party adds "Групповой" and stores the set with it.
    const size_t storedBefore = loggedChatRecords(server.log()).size();
    core::Amf join = core::Amf::makeArray();
    join["cmd"] = "joinParty";
    EXPECT_GT(VeskuServer::instance().sendServerCommand(join, false), 0);
    ASSERT_TRUE(pump([&] { return findChannelTab(*row, "chatTab#party") != nullptr; })) << rowIds();
    EXPECT_TRUE(labelTreeHas(*row, "Групповой"));
    ASSERT_TRUE(pump([&] { return loggedChatRecords(server.log()).size() > storedBefore; }));
    {
        const auto records = loggedChatRecords(server.log());
        ASSERT_EQ(records.size(), storedBefore + 1);
        const core::Amf& tabs = records.back()["tabs"];
        EXPECT_TRUE(tabs.find("chatTab#party"));
        EXPECT_TRUE(tabs.find("chatTab#1700000000"));
        EXPECT_FALSE(tabs.find("chatTab#clan"));
    }

    // Leaving it removes the tab, makes the first tab current and stores again.
    core::Amf leave = core::Amf::makeArray();
    leave["cmd"] = "leaveParty";
    EXPECT_GT(VeskuServer::instance().sendServerCommand(leave, false), 0);
    ASSERT_TRUE(pump([&] { return findChannelTab(*row, "chatTab#party") == nullptr; })) << rowIds();
    ASSERT_TRUE(row->getSelectedTab());
    EXPECT_EQ(row->getSelectedTab(), row->getTabs().front());
    ASSERT_TRUE(pump([&] { return loggedChatRecords(server.log()).size() > storedBefore + 1; }));
    EXPECT_FALSE(loggedChatRecords(server.log()).back()["tabs"].find("chatTab#party"));
    World::instance().setChatChannels({});
    World::instance().setEnum({});
}
