// The login screen against the project's local game server: typed account
// and Return send "login" with the password masked in the server's log, and
// a launcher start enters with the launcher cookie and shows the Loading
// page.
#include "LoginTestScreen.h"

#include "engine/CCTextConversion.h"
#include "network/CurlClient.h"
#include "gui/windows/GUIAlert.h"
#include "network/VeskuServer.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/UsersPage.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISimpleGear.h"
#include "core/NamedColors.h"
#include "data/LoadController.h"
#include "data/LoadViewInterface.h"
#include "gui/lists/GUIListPanel.h"
#include "support/DataLoadPipeline.h"
#include "support/GameSession.h"
#include "support/KeyboardInput.h"
#include "support/WorldServerClient.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"

#include <SDL.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using Modules::Login::Page::PageBase;

class LoginEndToEnd : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        oldDomain_ = commandLineGameDomain;
        oldUser_ = commandLineUser;
        commandLineGameDomain.clear();
        commandLineUser.clear();
        ShellState::loginToken.clear();
        GuiTestScreen::SetUp();
        platform::setWritableFolderOverride(dir.path() + "/");
        VeskuServer::destroyInstance();
        Vesku::Network::Logic::ScriptClient::destroyInstance();
        Vesku::Shard::Default::reset();
        CrossShard::instance().reset();
        testsupport::loadGuiBundleAtlas();
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(1000, 800);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
    }
    void TearDown() override
    {
        gui->setState(MainGUI::StateTearDown);
        Modules::Login::discardPendingCalls();
        testsupport::resetGameSession();
        CrossShard::instance().reset();
        GuiTestScreen::TearDown();
        commandLineGameDomain = oldDomain_;
        commandLineUser = oldUser_;
        setLanguageArgument("");
    }
    bool pump(const std::function<bool()>& done)
    {
        return testsupport::pumpUntil([&] {
            frame();
            return done();
        });
    }
    std::shared_ptr<PageBase> top() const
    {
        const auto& frame = gui->getLoginFrame();
        return frame && !frame->pageStack().empty() ? frame->pageStack().back() : nullptr;
    }
    testsupport::TempDir dir;
    std::string oldDomain_, oldUser_;
};

TEST_F(LoginEndToEnd, TypedAccountAndReturnLogIn)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    logintest::LogLines log;

    gui->setState(MainGUI::StateLogin);
    ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
    auto frame = gui->getLoginFrame();
    auto page = frame->authenticationPage;
    ASSERT_EQ(top(), std::static_pointer_cast<PageBase>(page));
    EXPECT_EQ(frame->pageTitleLabel->getText(), "Авторизация");

    // Typed into the e-mail field, Tab, the password, then Return released.
    ASSERT_TRUE(page->emailEdit->attachWithIME());
    const std::string email = "player@tarvenor.local";
    page->emailEdit->insertText(email.c_str(), int32_t(email.size()));
    page->emailEdit->insertText("\t", 1);
    EXPECT_TRUE(page->passwordEdit->isFocused());
    page->passwordEdit->insertText("secret", 6);
    Model::instance()->dispatchEvent(Evt::ReturnReleased, EventParams());
    EXPECT_TRUE(frame->busyIndicator->isVisible());

    ASSERT_TRUE(pump([&] { return top() == std::static_pointer_cast<PageBase>(frame->usersPage); }));
    EXPECT_FALSE(frame->busyIndicator->isVisible());
    EXPECT_EQ(frame->getAuthenticationData().email, email);
    EXPECT_EQ(frame->getAuthenticationData().userAmfLongMap.size(), 2u); // the built-in account has two characters
    // The game connection knows the account it will play for.
    EXPECT_EQ(VeskuServer::instance().accountEmail, email);
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() + "/settings/authentication.amf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const std::string serverLog = server.log();
    EXPECT_NE(serverLog.find("<< script login form:"), std::string::npos);
    EXPECT_NE(serverLog.find("password=********"), std::string::npos);
    EXPECT_EQ(serverLog.find("=secret"), std::string::npos);
    Vesku::Thread::Dispatcher::instance().runPending();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(log.contains("=secret"));
}

// A wrong password typed and sent with the real keys: the server's refusal
// shows in an alert, and the keys pressed under it act on it alone. Return
// closes it without a further "login"; typed text and Escape reach no field
// or page beneath. The server's log counts the requests.
TEST_F(LoginEndToEnd, KeysUnderTheLoginErrorGoToTheAlertAlone)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    auto logins = [&server] {
        const std::string log = server.log();
        size_t n = 0;
        for (size_t at = log.find("<< script login form:"); at != std::string::npos;
             at = log.find("<< script login form:", at + 1))
            ++n;
        return n;
    };
    auto refused = [&] {
        return gui->getAlert() && gui->getAlert()->isOpen() &&
               testsupport::labelTreeHas(*gui->getAlert(), "Неверный");
    };

    gui->setState(MainGUI::StateLogin);
    ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
    auto frame = gui->getLoginFrame();
    auto page = frame->authenticationPage;
    ASSERT_EQ(top(), std::static_pointer_cast<PageBase>(page));
    ASSERT_TRUE(page->emailEdit->attachWithIME());
    testsupport::typeText("player@tarvenor.local");
    testsupport::pressKey(SDL_SCANCODE_TAB, SDLK_TAB);
    ASSERT_TRUE(page->passwordEdit->isFocused());
    testsupport::typeText("wrong");
    testsupport::pressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    ASSERT_TRUE(pump(refused));
    EXPECT_EQ(logins(), 1u);

    // Return under the alert closes it and sends nothing.
    testsupport::pressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_FALSE(frame->busyIndicator->isVisible());
    ASSERT_TRUE(pump([&] { return !gui->getAlert()->isOpen(); }));

    // With the alert gone Return logs in again; under the new alert typed
    // text and Escape touch neither the focused password nor the page.
    testsupport::pressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_TRUE(frame->busyIndicator->isVisible());
    ASSERT_TRUE(pump(refused));
    ASSERT_TRUE(page->passwordEdit->attachWithIME());
    testsupport::typeText("zz");
    testsupport::pressKey(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    EXPECT_TRUE(page->passwordEdit->isFocused());
    EXPECT_EQ(cocos2d::wideToUtf8(page->passwordEdit->getText()), "wrong");
    testsupport::pressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    ASSERT_TRUE(pump([&] { return !gui->getAlert()->isOpen(); }));
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(page));
    // A request sent under the first alert would have reached the server
    // before the second one was answered.
    EXPECT_EQ(logins(), 2u);
}

TEST_F(LoginEndToEnd, LauncherStartEntersWithItsCookieAndShowsTheLoadingPage)
{
    testsupport::LocalServerProcess server({}, true, true);
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    commandLineGameDomain = "127.0.0.1:" + std::to_string(server.httpsPort());
    commandLineUser = "1001";
    logintest::LogLines log;

    gui->setState(MainGUI::StateLogin);
    ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
    auto frame = gui->getLoginFrame();
    EXPECT_TRUE(frame->infoButtons.empty());
    ASSERT_TRUE(pump([&] { return top() == std::static_pointer_cast<PageBase>(frame->loadingPage); }));
    EXPECT_EQ(frame->pageTitleLabel->getText(), "Загрузка");
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().characterUid().value_or(0), 1001);
    EXPECT_EQ(frame->getAuthenticationData().email, "player@tarvenor.local");

    const std::string serverLog = server.log();
    EXPECT_NE(serverLog.find("<< script enter form:"), std::string::npos);
    EXPECT_NE(serverLog.find("user=********"), std::string::npos);
    EXPECT_EQ(serverLog.find("=1001 "), std::string::npos);
    Vesku::Thread::Dispatcher::instance().runPending();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(log.contains("user=1001"));
}

TEST_F(LoginEndToEnd, OneTimeTokenLogsInOnce)
{
    std::ofstream(dir.file("scenario.json")) << R"({"crossProjectTokens": {"tok-1": "player@tarvenor.local"}})";
    testsupport::LocalServerProcess server({"--scenario", dir.file("scenario.json")}, true, true);
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    ShellState::loginToken = "tok-1";

    gui->setState(MainGUI::StateLogin);
    ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
    auto frame = gui->getLoginFrame();
    EXPECT_TRUE(ShellState::loginToken.empty());
    ASSERT_TRUE(pump([&] { return top() == std::static_pointer_cast<PageBase>(frame->usersPage); }));
    EXPECT_FALSE(frame->authenticationPage->pageHidden);
    EXPECT_NE(server.log().find("<< script checkCrossProjectToken form:"), std::string::npos);
    EXPECT_EQ(server.log().find("tok-1"), std::string::npos);

    // The token is spent: sent again it is refused.
    Vesku::Network::Logic::ScriptClient::instance().checkCrossProjectToken("tok-1");
    ASSERT_TRUE(pump([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
}

// The data load as the log-in starts it, shown on the Loading page: a file
// answered 404 once brings the load failure alert, and "Повторить" fetches
// it again.
TEST_F(LoginEndToEnd, FailedFileOffersRetryAndTheRetryFetchesItAgain)
{
    const std::string requestLog = dir.file("requests.log");
    testsupport::writeFile(dir.file("scenario.json"),
                           "{\"requestLog\": \"" + requestLog +
                               "\", \"fileFaults\": {\"/data/config.amf\": {\"status\": 404, \"times\": 1}}}");
    testsupport::LocalServerProcess server(
        {"--world", testsupport::binaryDir() + "/worlds/small", "--scenario", dir.file("scenario.json")});
    ASSERT_TRUE(server.running());
    Vesku::Network::CurlClient::setCaBundle(server.caFile());
    LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server.httpsPort()));
    gui->setState(MainGUI::StateLogin);
    ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
    auto frame = gui->getLoginFrame();
    VeskuServer::instance().entryRecord = testsupport::enterOverHttps(server);
    frame->pushPage(frame->loadingPage);

    auto loader = std::make_shared<LoadController>();
    World::instance().setDataLoader(loader);
    loader->load(testsupport::dataLoadSteps(), std::shared_ptr<LoadViewInterface>(frame->loadingPage));
    ASSERT_TRUE(pump([&] { return gui->getAlert() && gui->getAlert()->isOpen(); }));
    ASSERT_TRUE(gui->getAlert()->getTitleLabel());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ОШИБКА ЗАГРУЗКИ");
    EXPECT_EQ(gui->getAlert()->getButtonsFrame()->getChildren().size(), 2u);
    EXPECT_EQ(frame->failedLoadUrls().size(), 1u);

    gui->getAlert()->close();
    frame->retryLoading();
    ASSERT_TRUE(pump([&] { return loader->isFinished(); }));
    size_t configGets = 0;
    for (const auto& line : testsupport::readLines(requestLog))
        if (line.rfind("GET /data/config.amf ", 0) == 0)
            ++configGets;
    EXPECT_EQ(configGets, 2u);
    // Every step has its row; the finished ones are olive.
    const auto& rows = frame->loadingPage->itemsList->getContent()->getChildren();
    EXPECT_GE(rows.size(), 2u);
    const cocos2d::ccColor3B olive = getNamedColor("oliveDrab");
    size_t oliveRows = 0;
    for (const auto& row : rows) {
        auto rowFrame = std::dynamic_pointer_cast<GUIFrame>(row);
        ASSERT_TRUE(rowFrame && rowFrame->getChildren().size() == 2u);
        auto progress = std::dynamic_pointer_cast<GUILabel>(rowFrame->getChildren()[1]);
        ASSERT_TRUE(progress);
        const cocos2d::ccColor3B c = progress->getColor();
        if (c.r == olive.r && c.g == olive.g && c.b == olive.b)
            ++oliveRows;
    }
    EXPECT_EQ(oliveRows, rows.size() - 1);
    World::instance().setDataLoader(nullptr);
}

} // namespace
