// The milestone end to end: the built client and the local game server run as
// scripts/run runs them, with a fresh writable folder, on an X server of the
// test's own, driven by synthetic mouse and keyboard events. Where to click
// and what each screen looks like come from the same screens built in this
// process at the program's window size (widgets found by name, drawn on the
// same renderer), never from fixed coordinates.
#include "ClientDriver.h"

#include "app/GuiScale.h"
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Base64.h"
#include "core/EventListener.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCRenderTexture.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUIButtonPanel.h"
#include "features/hud/GUIButtonPanelItem.h"
#include "features/hud/GUIItemCells.h"
#include "features/items/GUIPersWindow.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/NotificationItems.h"
#include "core/AlertRequest.h"
#include "network/ConnectionKeeper.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/UsersListPanel.h"
#include "screens/login/UsersPage.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/TestSupport.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace app_end_to_end {

// The program's window; the screens below are built at this size.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

const char* const kEmail = "player@tarvenor.local";
const char* const kPassword = "secret";
// The README account's character on the first shard.
const char* const kShardBlock = "Сервер Local";
const char* const kCharacter = "Странник";
const char* const kCharacterUid = "1001";

// A push of the game screen's scenario (a farm point attacked: its tile
// joins the notification column), started by the bottom bar's storing of its
// slider places, which a touch of a slider sends.
const char* const kPushes =
    R"([{"afterCommand": "storeCustomData", "afterMs": 300, "events": [)"
    R"({"evt": "farmPointAttacked", "id": 501, "pretender": {"id": 2002, "nick": "Разбойник", "level": 9}}]}])";

// Where things are and how they look on each screen of the walk.
struct ScreenPlan {
    Shot login, users, expanded, picked, loading, leaveOnLogin, exitOnGame, reconnect, relogin;
    // The game screen with the column scrolled to its end, with the window
    // of the shortcut key open, with the pushed event's tile.
    Shot columnAtEnd, shortcutWindow, pushedTile;
    WindowRect email, authTitle, usersTitle, shardBlock, character, enterButton, loadingTitle;
    WindowRect leaveOnLoginButton, exitOnGameButton, restoreButton;
    // The relogin dialog's "Заново войти в игру" (after the game data changed).
    WindowRect reloginButton;
    // The exit item's button where the column's end shows it; the column's
    // forward arrow (empty when the column fits and does not scroll).
    WindowRect chatButton, leftSlider, exitItem, columnForward;
    // The shortcut window's title panel; the pushed tile's icon.
    WindowRect shortcutTitle, tileIcon;
    std::vector<std::pair<WindowRect, uint32_t>> menuIcons;
    std::vector<WindowRect> beltCells;
};

// The user state of the enter reply, as the game server sends it.
struct EndToEndUserInfo : EventListener {
    EndToEndUserInfo() { Model::instance()->addListener(Evt::ServerEvent, this); }
    ~EndToEndUserInfo() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        if (auto e = getAnyValue<std::shared_ptr<BaseEvent>>(p, "evt", nullptr); e && e->name == "userInfo")
            data = e->data;
    }
    core::Amf data;
};

std::shared_ptr<GUILabel> labelWithText(const GUIWidgetPtr& widget, const std::string& text)
{
    if (auto label = std::dynamic_pointer_cast<GUILabel>(widget))
        return label->getText() == text && label->isVisible() ? label : nullptr;
    // Only what shows: a closed shard block keeps its rows hidden.
    if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget); frame && frame->isVisible())
        for (const auto& child : frame->getChildren())
            if (auto found = labelWithText(child, text))
                return found;
    return nullptr;
}

// The plan is made once per test process: each test walks the same screens.
class EndToEndPlanner : public testsupport::GuiTestScreen {
public:
    void TestBody() override {}
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        platform::setWritableFolderOverride(dir.path() + "/");
        VeskuServer::destroyInstance();
        Vesku::Network::Logic::ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        CrossShard::instance().reset();
        testsupport::loadGuiBundleAtlas();
        // The scale the program computes for its window.
        auto director = cocos2d::CCDirector::sharedDirector();
        fixtureWindow_ = director->getWindowSize();
        director->setWindowSize(cocos2d::CCSize(float(kWindowWidth), float(kWindowHeight)));
        computeGuiScale();
        director->setWindowSize(fixtureWindow_);
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(kWindowWidth, kWindowHeight);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
    }
    void TearDown() override
    {
        gui->setState(MainGUI::StateTearDown);
        testsupport::resetGameSession();
        guiScale = 0.5f;
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }

    // Fills the plan; an empty string when every screen was found, else what
    // was missing.
    std::string makePlan(ScreenPlan& plan)
    {
        testsupport::writeFile(dir.file("scenario.json"), std::string("{\"pushes\": ") + kPushes + "}");
        testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")}, true, true);
        if (!server.running())
            return "the local server does not start";
        Vesku::Network::CurlClient::setCaBundle(server.caFile());
        LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
        gui->setState(MainGUI::StateLogin);
        if (!pump([&] { return gui->getLoginFrame() != nullptr; }))
            return "no login screen";
        auto login = gui->getLoginFrame();
        if (!pump([&] { return top() == login->authenticationPage; }))
            return "no authentication page";
        // The logo pictures load in the background: the probes stay below them.
        settle();
        plan.login = render();
        plan.email = rectOf(*login->authenticationPage->emailEdit);
        plan.authTitle = rectOf(*login->pageTitleLabel);

        // The leave question of the login screen.
        gui->onEscapeKey();
        settle();
        if (!gui->getAlert() || !gui->getAlert()->isOpen())
            return "no leave question on the login screen";
        plan.leaveOnLogin = render();
        if (!alertButton("Выход", plan.leaveOnLoginButton))
            return "no leave button on the login screen";
        gui->getAlert()->close();
        settle();

        login->actionLogin(kEmail, kPassword);
        if (!pump([&] { return top() == login->usersPage && login->usersPage->getList()->hasContent(); }))
            return "no character list";
        settle();
        plan.users = render();
        plan.usersTitle = rectOf(*login->pageTitleLabel);
        auto block = labelWithText(login->usersPage, kShardBlock);
        if (!block)
            return std::string("no block ") + kShardBlock;
        plan.shardBlock = rectOf(*block);
        clickAt(plan.shardBlock);
        auto character = labelWithText(login->usersPage, kCharacter);
        if (!character)
            return std::string("no character ") + kCharacter;
        plan.expanded = render();
        plan.character = rectOf(*character);
        clickAt(plan.character);
        if (!login->usersPage->getEnterButton() || !login->usersPage->getEnterButton()->isVisible())
            return "no enter button";
        plan.picked = render();
        plan.enterButton = rectOf(*login->usersPage->getEnterButton());

        login->pushPage(login->loadingPage);
        settle();
        plan.loading = render();
        plan.loadingTitle = rectOf(*login->pageTitleLabel);
        login.reset();
        return planGameScreen(plan, server);
    }

private:
    // The game screen places its HUD by the window's size: the director
    // has the program's window size while it is built.
    std::string planGameScreen(ScreenPlan& plan, const testsupport::LocalServerProcess& server)
    {
        auto director = cocos2d::CCDirector::sharedDirector();
        const cocos2d::CCSize fixtureWindow = director->getWindowSize();
        director->setWindowSize(cocos2d::CCSize(float(kWindowWidth), float(kWindowHeight)));
        const std::string error = planHud(plan, server);
        director->setWindowSize(fixtureWindow);
        return error;
    }

    std::string planHud(ScreenPlan& plan, const testsupport::LocalServerProcess& server)
    {
        gui->setState(MainGUI::StateTearDown);
        testsupport::resetGameSession();
        platform::setWritableFolderOverride(dir.path() + "/");
        EndToEndUserInfo userInfo;
        if (!testsupport::logInToLocalServer(server, 0))
            return "the character does not enter";
        VeskuServer::instance().enter();
        if (!pump([&] { return userInfo.data.isArray(); }))
            return "no user state from the game server";
        feedLayoutState(userInfo.data);
        auto director = cocos2d::CCDirector::sharedDirector();
        director->setWindowSize(cocos2d::CCSize(float(kWindowWidth), float(kWindowHeight)));
        computeGuiScale();
        gui->setSize(kWindowWidth, kWindowHeight);
        gui->setState(MainGUI::StateLoading);
        gui->setState(MainGUI::StateLocation);
        gui->applyStoredSetting("bottomPanelSettingsMobile");
        settle();
        const auto& bottom = gui->getBottomPanel();
        const auto& column = gui->getButtonPanel();
        if (!bottom || !column || !bottom->getChatButton() || !bottom->getLeftSlider())
            return "no HUD";
        plan.chatButton = rectOf(*bottom->getChatButton());
        plan.leftSlider = rectOf(*bottom->getLeftSlider());
        // The pictures' flat colours of the stand-in bundle (of an item that
        // is open to the player: the others are greyed).
        const std::pair<const char*, uint32_t> icons[] = {{"auction", 0xC89A48}};
        for (const auto& [name, colour] : icons) {
            auto item = column->findItem(name);
            if (!item || !item->getIcon())
                return std::string("no menu item ") + name;
            plan.menuIcons.push_back({rectOf(*item->getIcon()), colour});
        }
        auto exitItem = column->findItem("exit");
        if (!exitItem || !exitItem->getButtonFrame())
            return "no exit item";
        // The column scrolls when its items do not fit: the exit item, the
        // last, shows at its end.
        if (column->isScrollable()) {
            if (!column->getForwardButton() || column->getForwardButton()->isHidden())
                return "the column's forward arrow does not show";
            plan.columnForward = rectOf(*column->getForwardButton());
            column->scrollToEnd();
            settle();
        }
        if (exitItem->isHidden())
            return "the exit item does not show at the column's end";
        plan.exitItem = rectOf(*exitItem->getButtonFrame());
        plan.columnAtEnd = render();
        column->scrollToStart();
        settle();
        // The belt's cells that its strip shows between the sliders.
        if (bottom->getBeltCells() && bottom->getBeltList()) {
            const WindowRect strip = rectOf(*bottom->getBeltList());
            for (const auto& cell : bottom->getBeltCells()->getChildren()) {
                if (!cell || !cell->isVisible())
                    continue;
                const WindowRect r = rectOf(*cell);
                if (r.x >= strip.x && r.x + r.w <= strip.x + strip.w && r.w > 4)
                    plan.beltCells.push_back(r);
            }
        }
        if (plan.beltCells.empty())
            return "no belt cells in view";

        // A pushed event's tile: the slider's store starts the push.
        core::Amf store = core::Amf::makeArray();
        store["cmd"] = "storeCustomData";
        store["key"] = "plan";
        store["val"] = "";
        VeskuServer::instance().sendServerCommand(store, false);
        auto tile = [&]() -> std::shared_ptr<Gui::Notification::Item::Frame> {
            if (const auto& column = gui->getNotifications())
                for (const auto& child : column->getChildren())
                    if (auto frame = std::dynamic_pointer_cast<Gui::Notification::Item::Frame>(child))
                        return frame;
            return nullptr;
        };
        if (!pump([&] { return tile() != nullptr; }))
            return "no tile for the pushed event";
        settle();
        if (!tile()->getIconFrame())
            return "no icon on the pushed event's tile";
        plan.tileIcon = rectOf(*tile()->getIconFrame());
        plan.pushedTile = render();
        gui->getNotifications()->removeItem(tile());
        settle();

        // The character window, which the shortcut key "B" (the bag) opens.
        gui->openWindowByName("bag", EventParams());
        const auto& window = gui->getPersWindow();
        if (!window || !window->isOpen())
            return "the bag opens no character window";
        frames(60);
        // Its title panel, or the window where it has none.
        if (const auto& title = window->getTitlePanel(); title && title->isVisible() && title->getWidth() > 4)
            plan.shortcutTitle = rectOf(*title);
        else
            plan.shortcutTitle = rectOf(*window);
        plan.shortcutWindow = render();
        window->close();
        settle();

        // The column's exit asks whether to leave the game.
        gui->openWindowByName("exit", EventParams());
        settle();
        if (!gui->getAlert() || !gui->getAlert()->isOpen())
            return "no leave question on the game screen";
        plan.exitOnGame = render();
        if (!alertButton("Выход", plan.exitOnGameButton))
            return "no leave button on the game screen";
        gui->getAlert()->close();
        settle();

        // The connection keeper's reconnect dialog after the keep-alive's
        // time-out, as the keeper words it.
        const std::error_condition timedOut = std::make_error_condition(std::errc::timed_out);
        Vesku::Network::AlertRequest request;
        request.title = localizeText("Информация");
        request.text = localizeText("Потеряно соединение с сервером. Нажмите восстановить.") + "\n" +
                       localizeText("Описание ошибки") + ": " + escapeMarkup(timedOut.message()) + "\n" +
                       localizeText("Код ошибки") + ": " +
                       escapeMarkup("(" + std::string(timedOut.category().name()) + ", " +
                                    std::to_string(timedOut.value()) + ")");
        request.keep = true;
        Vesku::Network::AlertRequest::Button restore;
        restore.text = localizeText("Восстановить");
        restore.style = "Green";
        restore.tag = -66;
        request.buttons.push_back(restore);
        gui->initAlertWindow();
        showAlertRequest(*gui->getAlert(), request);
        settle();
        plan.reconnect = render();
        if (!alertButton("Восстановить", plan.restoreButton))
            return "no restore button";
        gui->getAlert()->close();
        settle();

        // The keeper's relogin dialog, as it opens it.
        {
            ConnectionKeeper keeper;
            keeper.showRelogin();
        }
        settle();
        if (!gui->getAlert()->isOpen() || !gui->getAlert()->getButtonsFrame() ||
            gui->getAlert()->getButtonsFrame()->getChildren().empty())
            return "no relogin dialog";
        plan.relogin = render();
        plan.reloginButton =
            rectOf(*std::dynamic_pointer_cast<GUIWidget>(gui->getAlert()->getButtonsFrame()->getChildren().front()));
        gui->getAlert()->close();
        return std::string();
    }

    // What of the user state places the HUD: the belt sizes and the stored
    // panel settings (custom data as Base64 of their AMF3 bytes).
    static void feedLayoutState(const core::Amf& info)
    {
        UserVO& user = World::instance().getUser();
        user.level = info["level"].toInt();
        for (const auto& [name, value] : info["skills"].members())
            user.skills[name] = value.toDouble();
        auto decode = [](const core::Amf& text) {
            Base64Decoder decoder;
            uint32_t length = 0;
            const uint8_t* bytes = decodeBase64(decoder, text.toString(), &length);
            core::Amf value;
            if (bytes)
                value.decode(bytes, int32_t(length));
            return value;
        };
        const core::Amf& custom = info["customData"];
        user.bottomPanelSettingsMobile = decode(custom["bottomPanelSettingsMobile"]);
        user.globalSettings = decode(custom["globalSettings"]);
    }

    bool pump(const std::function<bool()>& done)
    {
        return testsupport::pumpUntil([&] {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
            return done();
        });
    }
    void settle() { frames(20); }
    std::shared_ptr<GUIWidget> top() const
    {
        const auto& login = gui->getLoginFrame();
        return login && !login->pageStack().empty() ? login->pageStack().back() : nullptr;
    }
    // The widget's place in the window (y down).
    static WindowRect rectOf(GUIWidget& w)
    {
        const cocos2d::CCPoint low = w.convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
        const cocos2d::CCPoint high =
            w.convertToWorldSpace(cocos2d::CCPoint(float(w.getWidth()), float(w.getHeight())));
        WindowRect r;
        r.x = int(std::min(low.x, high.x));
        r.w = int(std::abs(high.x - low.x));
        r.y = kWindowHeight - int(std::max(low.y, high.y));
        r.h = int(std::abs(high.y - low.y));
        return r;
    }
    bool alertButton(const std::string& caption, WindowRect& where)
    {
        auto label = labelWithText(gui->getAlert()->getButtonsFrame(), caption);
        if (!label)
            return false;
        where = rectOf(*label);
        return true;
    }
    // A click in this process, at a place given in window pixels.
    void clickAt(const WindowRect& r)
    {
        const float x = float(r.centreX()), y = float(kWindowHeight - r.centreY());
        press(x, y);
        release(x, y);
        settle();
    }
    // The whole screen drawn offscreen at the window's size. The render
    // target fits its projection to the window that the director's projection
    // was made for, the fixture's: that size holds around begin and end, the
    // program's while the screen is drawn.
    Shot render()
    {
        auto director = cocos2d::CCDirector::sharedDirector();
        const cocos2d::CCSize window = director->getWindowSize();
        auto target = cocos2d::CCRenderTexture::create();
        Shot shot;
        if (!target->initWithSize("", kWindowWidth, kWindowHeight, false))
            return shot;
        director->setWindowSize(fixtureWindow_);
        target->begin();
        director->setWindowSize(cocos2d::CCSize(float(kWindowWidth), float(kWindowHeight)));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        std::vector<uint8_t> pixels(size_t(kWindowWidth) * kWindowHeight * 4);
        glReadPixels(0, 0, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        director->setWindowSize(fixtureWindow_);
        target->end();
        director->setWindowSize(window);
        shot.width = kWindowWidth;
        shot.height = kWindowHeight;
        shot.rgb.resize(size_t(kWindowWidth) * kWindowHeight);
        for (int y = 0; y < kWindowHeight; ++y)
            for (int x = 0; x < kWindowWidth; ++x) {
                const uint8_t* p = &pixels[(size_t(kWindowHeight - 1 - y) * kWindowWidth + size_t(x)) * 4];
                shot.rgb[size_t(y) * kWindowWidth + size_t(x)] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            }
        return shot;
    }

    testsupport::TempDir dir;
    cocos2d::CCSize fixtureWindow_;
};

// The screens' plan, made on first use with the X server of the test's own
// as this process's display.
const ScreenPlan& screenPlan(std::string& error)
{
    static std::optional<ScreenPlan> plan;
    static std::string planError;
    if (!plan) {
        plan.emplace();
        if (ownDisplay().empty()) {
            planError = "Xvfb cannot start";
            return *plan;
        }
        setenv("DISPLAY", ownDisplay().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EndToEndPlanner planner;
        planner.SetUp();
        planError = planner.makePlan(*plan);
        planner.TearDown();
        saveShot(plan->login, "plan-login");
        saveShot(plan->users, "plan-characters");
        saveShot(plan->loading, "plan-loading");
        saveShot(plan->exitOnGame, "plan-exit-question");
        saveShot(plan->reconnect, "plan-reconnect");
        saveShot(plan->relogin, "plan-relogin");
        saveShot(plan->leaveOnLogin, "plan-quit-question");
        saveShot(plan->columnAtEnd, "plan-column-end");
        saveShot(plan->shortcutWindow, "plan-shortcut-window");
        saveShot(plan->pushedTile, "plan-pushed-tile");
    }
    error = planError;
    return *plan;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        plan = &screenPlan(error);
        ASSERT_EQ(error, "");
        requestLog = home.file("requests.log");
        testsupport::writeFile(home.file("scenario.json"),
                               "{\"requestLog\": \"" + requestLog + "\", \"pushes\": " + kPushes + "}");
    }

    // The realistic world with another keep-alive time (the settings'
    // "pingTimeout", in milliseconds), in the test's folder: the other
    // files are links to the built world's.
    std::string worldWithPingTimeout(int32_t milliseconds)
    {
        namespace fs = std::filesystem;
        const fs::path built = fs::path(testsupport::binaryDir()) / "worlds" / "realistic" / "data";
        const fs::path world = fs::path(home.path()) / "world";
        fs::create_directories(world / "data" / "amf");
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "amf")
                fs::create_directory_symlink(entry.path(), world / "data" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(built / "amf"))
            if (entry.path().filename() != "settings.amf")
                fs::create_symlink(entry.path(), world / "data" / "amf" / entry.path().filename());
        const std::string bytes = testsupport::readFile((built / "amf" / "settings.amf").string());
        core::Amf settings;
        if (settings.decode(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())) < 0 ||
            !settings.isArray())
            ADD_FAILURE() << "the built world's settings do not decode";
        settings["pingTimeout"] = core::Amf(milliseconds);
        const std::vector<uint8_t> out = settings.encodeToBytes();
        testsupport::writeFile((world / "data" / "amf" / "settings.amf").string(),
                               std::string(out.begin(), out.end()));
        return world.string();
    }

    // The local server as scripts/run starts it (the realistic world, unless
    // another is given), on free ports, with the log of file requests; extra
    // options (a fault) appended.
    void startServer(const std::vector<std::string>& extra, const std::string& world = std::string())
    {
        std::vector<std::string> args{"--world",
                                      world.empty() ? testsupport::binaryDir() + "/worlds/realistic" : world,
                                      "--scenario", home.file("scenario.json")};
        args.insert(args.end(), extra.begin(), extra.end());
        server = std::make_unique<testsupport::LocalServerProcess>(args, true, true);
        ASSERT_TRUE(server->running());
    }

    // The client as scripts/run starts it, trusting the server's test
    // authority; its fresh settings name this server's HTTPS port as the
    // cross-shard host (scripts/run's fixed port is that setting's default).
    void startClient(const std::vector<std::string>& extraOptions = {})
    {
        const std::string folder = home.path() + "/cache/tarvenor/";
        ::mkdir((home.path() + "/cache").c_str(), 0700);
        ::mkdir(folder.c_str(), 0700);
        platform::setWritableFolderOverride(folder);
        LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server->httpsPort()));
        platform::setWritableFolderOverride(std::string());
        std::vector<std::string> options{"-width", std::to_string(kWindowWidth), "-height",
                                         std::to_string(kWindowHeight), "lang=ru"};
        options.insert(options.end(), extraOptions.begin(), extraOptions.end());
        client = std::make_unique<ClientRun>(
            options,
            std::vector<std::string>{"TARVENOR_CA_BUNDLE=" + server->caFile(), "SDL_AUDIODRIVER=dummy",
                                     "LIBGL_ALWAYS_SOFTWARE=1", "LP_NUM_THREADS=2"},
            home.path());
        ASSERT_TRUE(client->started());
    }

    bool waitForScreen(const Shot& reference, std::initializer_list<WindowRect> places, const std::string& name)
    {
        const bool seen = client->waitFor([&](const Shot& s) {
            for (const auto& r : places)
                if (!sameInside(s, reference, r))
                    return false;
            return true;
        });
        saveShot(client->lastShot(), name);
        return seen;
    }

    // What of the game screen is missing from the picture; empty when all
    // of it shows.
    std::string gameScreenMisses(const Shot& s) const
    {
        std::string missing;
        auto expectColour = [&](const char* what, const WindowRect& r, uint32_t colour) {
            const uint32_t seen = s.at(r.centreX(), r.centreY());
            if (!sameColour(seen, colour, 16)) {
                char line[160];
                std::snprintf(line, sizeof line, "%s at %d,%d shows %06X; ", what, r.centreX(), r.centreY(),
                              unsigned(seen));
                missing += line;
            }
        };
        expectColour("chat button", plan->chatButton, 0xA04A3A);
        expectColour("slider", plan->leftSlider, 0x5E8A4A);
        for (const auto& [r, colour] : plan->menuIcons)
            expectColour("menu icon", r, colour);
        // Every cell in view shows its cell picture around its item.
        for (const auto& r : plan->beltCells)
            if (!sameColour(s.at(r.x + 2, r.y + 2), 0xB8A878, 16) &&
                !sameColour(s.at(r.centreX(), r.centreY()), 0xB8A878, 16))
                expectColour("belt cell", r, 0xB8A878);
        // No login panel left.
        if (sameInside(s, plan->login, plan->email))
            missing += "the login panel still shows; ";
        return missing;
    }

    // From the start to the game screen: the login screen, the typed
    // account, the character list, a shard's block opened, a character
    // picked and entered, the Loading page, the game screen with its HUD.
    void logInAndEnter()
    {
        ASSERT_TRUE(waitForScreen(plan->login, {plan->email}, "1-login"))
            << client->stderrText();
        client->click(plan->email.centreX(), plan->email.centreY());
        // Keys typed before the program took the click would reach no field:
        // the field shows its text cursor once it holds the keyboard.
        ASSERT_TRUE(client->waitFor([&](const Shot& s) { return differsInside(s, plan->login, plan->email); }));
        client->type(kEmail);
        client->pressKey(XK_Tab);
        client->type(kPassword);
        client->pressKey(XK_Return);
        ASSERT_TRUE(waitForScreen(plan->users, {plan->shardBlock}, "2-characters"));
        client->click(plan->shardBlock.centreX(), plan->shardBlock.centreY());
        ASSERT_TRUE(waitForScreen(plan->expanded, {plan->character}, "3-shard-open"));
        client->click(plan->character.centreX(), plan->character.centreY());
        ASSERT_TRUE(waitForScreen(plan->picked, {plan->character, plan->enterButton}, "4-character-picked"));
        client->click(plan->enterButton.centreX(), plan->enterButton.centreY());
        ASSERT_TRUE(waitForScreen(plan->loading, {plan->loadingTitle}, "5-loading"));
        const bool game = client->waitFor([&](const Shot& s) { return gameScreenMisses(s).empty(); });
        saveShot(client->lastShot(), "6-game-screen");
        ASSERT_TRUE(game) << gameScreenMisses(client->lastShot());
    }

    // The server, the client, and the walk to the game screen.
    void enterTheGame(const std::vector<std::string>& serverOptions, const std::string& world = std::string())
    {
        startServer(serverOptions, world);
        if (!HasFatalFailure())
            startClient();
        if (!HasFatalFailure())
            logInAndEnter();
    }

    size_t count(const std::string& text, const std::string& what) const
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
            ++n;
        return n;
    }

    const ScreenPlan* plan = nullptr;
    testsupport::TempDir home;
    std::string requestLog;
    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::unique_ptr<ClientRun> client;
};

TEST_F(EndToEnd, LogInPickACharacterAndEnterTheGameScreen)
{
    enterTheGame({});
    if (HasFatalFailure())
        return;

    // The server saw the script's log-in and enter with the chosen
    // character, the game's "enter" and the static data requests.
    const std::string log = server->log();
    EXPECT_NE(log.find("<< script login "), std::string::npos) << log;
    EXPECT_NE(log.find("<< script enter "), std::string::npos) << log;
    // The script's answer to "enter" names the chosen character.
    const size_t enterReply = log.find(">> script enter ");
    ASSERT_NE(enterReply, std::string::npos) << log;
    EXPECT_NE(log.substr(enterReply, log.find("<< ", enterReply) - enterReply).find(kCharacterUid),
              std::string::npos)
        << log;
    EXPECT_EQ(count(log, "<< enter "), 1u) << log;
    const std::string requests = testsupport::readFile(requestLog);
    EXPECT_NE(requests.find("GET /data/"), std::string::npos) << requests;
}

// On the game screen: the touch of a slider stores the bottom bar's settings
// on the server, whose push then brings the attacked farm point's tile into
// the notification column; the shortcut key "B" (the bag) opens the character
// window, and Escape closes it.
TEST_F(EndToEnd, PushedEventsBringTheirTilesAndShortcutKeysOpenWindows)
{
    enterTheGame({});
    if (HasFatalFailure())
        return;

    client->click(plan->leftSlider.centreX(), plan->leftSlider.centreY());
    ASSERT_TRUE(waitForScreen(plan->pushedTile, {plan->tileIcon}, "7-pushed-tile")) << server->log();
    EXPECT_NE(server->log().find("<< storeCustomData "), std::string::npos) << server->log();

    client->pressKey(XK_b);
    ASSERT_TRUE(waitForScreen(plan->shortcutWindow, {plan->shortcutTitle}, "8-shortcut-window"));
    // Escape closes the window that has a close button.
    client->pressKey(XK_Escape);
    const bool closed =
        client->waitFor([&](const Shot& s) { return !sameInside(s, plan->shortcutWindow, plan->shortcutTitle); });
    saveShot(client->lastShot(), "9-window-closed");
    EXPECT_TRUE(closed);
}

TEST_F(EndToEnd, LeaveTheGameAndQuit)
{
    enterTheGame({});
    if (HasFatalFailure())
        return;

    // The column's items do not all fit the window's height: its forward
    // arrow scrolls it, an item at a time, until the exit item shows. A
    // click while the column still moves scrolls on from where it is.
    const auto exitShows = [&](const Shot& s) { return sameInside(s, plan->columnAtEnd, plan->exitItem); };
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    bool shows = client->waitFor(exitShows, 1);
    while (!shows) {
        ASSERT_TRUE(client->running()) << client->stderrText();
        ASSERT_LT(std::chrono::steady_clock::now(), end) << "the exit item never shows";
        ASSERT_GT(plan->columnForward.w, 0) << "the exit item does not show and the column does not scroll";
        client->click(plan->columnForward.centreX(), plan->columnForward.centreY());
        shows = client->waitFor(exitShows, 1000);
    }
    saveShot(client->lastShot(), "7-column-end");

    // The menu's exit asks; leaving returns to the login screen.
    client->click(plan->exitItem.centreX(), plan->exitItem.centreY());
    ASSERT_TRUE(waitForScreen(plan->exitOnGame, {plan->exitOnGameButton}, "8-exit-question"));
    client->click(plan->exitOnGameButton.centreX(), plan->exitOnGameButton.centreY());
    ASSERT_TRUE(client->waitFor([&](const Shot& s) {
        return sameInside(s, plan->login, plan->email) || sameInside(s, plan->users, plan->shardBlock);
    }));
    saveShot(client->lastShot(), "9-back-at-login");
    // The pointer leaves the place of the question's button, which the
    // next question has too.
    client->moveTo(4, 4);

    // Escape asks to quit; "Выход" ends the program through its normal
    // shutdown: exit code 0 and the cache index written.
    client->pressKey(XK_Escape);
    ASSERT_TRUE(waitForScreen(plan->leaveOnLogin, {plan->leaveOnLoginButton}, "10-quit-question"));
    client->click(plan->leaveOnLoginButton.centreX(), plan->leaveOnLoginButton.centreY());
    EXPECT_EQ(client->waitForExit(), 0) << client->stderrText();
    struct stat st {};
    EXPECT_EQ(::stat((home.path() + "/cache/tarvenor/cache/file_cache.amf").c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
}

// The local server falls silent after the game's "enter"; a keep-alive of
// a few seconds finds it out.
TEST_F(EndToEnd, ASilentServerBringsTheReconnectDialogAndRestoreEntersAgain)
{
    enterTheGame({"--fault", "stall-after-enter"}, worldWithPingTimeout(4000));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(count(server->log(), "<< enter "), 1u);

    // The keep-alive finds the server silent: the reconnect dialog.
    ASSERT_TRUE(waitForScreen(plan->reconnect, {plan->restoreButton}, "7-reconnect"));
    client->click(plan->restoreButton.centreX(), plan->restoreButton.centreY());
    // "Восстановить" logs in again: a second script enter, a second game
    // "enter" on a new connection.
    bool again = false;
    for (int waited = 0; waited < kPatienceMs && !again; waited += 100) {
        again = count(server->log(), "<< enter ") >= 2;
        if (!again)
            usleep(100000);
    }
    EXPECT_TRUE(again) << server->log();
    EXPECT_GE(count(server->log(), "<< script enter "), 2u);
    // The dialog has gone: the game screen shows again (until the keep-alive
    // finds the server silent once more).
    const bool game = client->waitFor([&](const Shot& s) { return gameScreenMisses(s).empty(); });
    saveShot(client->lastShot(), "8-game-screen-again");
    EXPECT_TRUE(game) << gameScreenMisses(client->lastShot());
    EXPECT_TRUE(client->running());
}

// A client a launcher started for one character ("--game_domain=" and
// "--user=") logs in by itself; when the game data changed on the server
// while the connection was lost, the relogin dialog's "Заново войти в игру"
// ends it normally (exit code 0) instead of showing the login screen.
TEST_F(EndToEnd, ALauncherStartEndsAtReloginWhenTheGameDataChanged)
{
    const std::string world = worldWithPingTimeout(4000);
    startServer({"--fault", "stall-after-enter"}, world);
    if (!HasFatalFailure())
        startClient({"--game_domain=127.0.0.1:" + std::to_string(server->httpsPort()),
                     std::string("--user=") + kCharacterUid});
    if (HasFatalFailure())
        return;
    const bool game = client->waitFor([&](const Shot& s) { return gameScreenMisses(s).empty(); });
    saveShot(client->lastShot(), "1-launcher-game-screen");
    ASSERT_TRUE(game) << gameScreenMisses(client->lastShot()) << client->stderrText();

    // The configuration document is replaced: a new version in the script's
    // next enter.
    namespace fs = std::filesystem;
    const fs::path config = fs::path(world) / "data" / "config.amf";
    const fs::path built = fs::path(testsupport::binaryDir()) / "worlds" / "realistic" / "data" / "config.amf";
    fs::remove(config);
    fs::copy_file(built, config);
    const auto later = fs::last_write_time(built) + std::chrono::hours(1);
    fs::last_write_time(config, later);

    // The keep-alive finds the server silent; "Восстановить" logs in again
    // and meets the new game data.
    ASSERT_TRUE(waitForScreen(plan->reconnect, {plan->restoreButton}, "2-reconnect"));
    client->click(plan->restoreButton.centreX(), plan->restoreButton.centreY());
    // The pointer leaves the place of the restore button, where the next
    // dialog has its own.
    client->moveTo(4, 4);
    ASSERT_TRUE(waitForScreen(plan->relogin, {plan->reloginButton}, "3-relogin")) << server->log();
    EXPECT_GE(count(server->log(), "<< script enter "), 2u);
    client->click(plan->reloginButton.centreX(), plan->reloginButton.centreY());
    EXPECT_EQ(client->waitForExit(), 0) << client->stderrText();
    // No second game "enter": the client left at the dialog.
    EXPECT_EQ(count(server->log(), "<< enter "), 1u);
}

} // namespace app_end_to_end
