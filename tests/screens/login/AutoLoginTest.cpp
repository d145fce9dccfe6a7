// The automatic login's order (token, launcher cookies, saved account), the
// test-shard switch waiting for its list, and leaving the account.
#include "LoginTestScreen.h"

#include "gui/widgets/GUISimpleGear.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/LoginAccount.h"

#include <fstream>

namespace {

using logintest::LoginTestScreen;
using Modules::Login::Page::PageBase;

class AutoLogin : public LoginTestScreen {
protected:
    void TearDown() override
    {
        frame.reset();
        LoginTestScreen::TearDown();
    }
    std::vector<std::string> requests()
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        Model::instance()->dispatchQueuedEvents();
        std::vector<std::string> actions;
        for (const auto& l : log.lines)
            if (l.rfind("NETWORK_SCRIPT_CLIENT action=", 0) == 0)
                actions.push_back(l.substr(29, l.find(' ', 29) - 29));
        return actions;
    }
    void saveAccount(bool test, const std::string& guestShard = "")
    {
        Vesku::Login::Account account;
        account.email = "p@t.local";
        account.cookieSet.insert(Vesku::Network::Http::Cookie{"sid", "saved-secret"});
        if (!guestShard.empty())
            account.guestShardCode = guestShard;
        ASSERT_TRUE(Modules::Login::AuthenticationFile::write(Modules::Login::AuthenticationFile::document(account, test),
                                                              writable() + "settings/authentication.amf"));
    }
    // Lets the request guard go as a reply would.
    void reply()
    {
        EventParams p;
        p["event"] = std::make_shared<Vesku::Login::Event::ActionNoAdditionalData>();
        deliver(Evt::LoginActionNoAdditionalData, p);
    }
    logintest::LogLines log;
    std::shared_ptr<Modules::Login::Frame> frame;
};

TEST_F(AutoLogin, TokenFirstAndOnlyOnceThenTheLauncherEnterIsHeldByTheGuard)
{
    ShellState::loginToken = "token-secret";
    commandLineGameDomain = "127.0.0.1:9";
    commandLineUser = "launcher-user-secret";
    frame = buildScreen();
    EXPECT_TRUE(ShellState::loginToken.empty());
    EXPECT_TRUE(frame->authenticationPage->autoLoginMode);
    EXPECT_TRUE(frame->authenticationPage->pageHidden);
    EXPECT_TRUE(frame->authenticationPage->isHidden());
    // (The refused connection may answer while the log is read.)
    EXPECT_EQ(requests(), (std::vector<std::string>{"checkCrossProjectToken"}));
    // The launcher cookie is in the record though its enter was dropped.
    EXPECT_EQ(frame->getAuthenticationData().cookieSet.count(Vesku::Network::Http::Cookie{"user", ""}), 1u);
    EXPECT_FALSE(log.contains("token-secret"));
    EXPECT_FALSE(log.contains("launcher-user-secret"));
}

TEST_F(AutoLogin, TokenInTestModeOnlyLeavesTestModeAndKeepsTheToken)
{
    Modules::Login::Frame::setTestShardList(true);
    logintest::feedShardList(CrossShard::Test, logintest::twoShards("s2"));
    ShellState::loginToken = "token-secret";
    frame = buildScreen();
    EXPECT_FALSE(frame->isShardTest());
    EXPECT_EQ(ShellState::loginToken, "token-secret");
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(frame->getShardCode(), "s1");
    frame->tryAutoLogin(true);
    EXPECT_EQ(requests(), (std::vector<std::string>{"checkCrossProjectToken"}));
}

TEST_F(AutoLogin, LauncherCookies)
{
    struct Case {
        const char* domain;
        const char* user;
        const char* account;
        std::vector<std::string> cookies;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"127.0.0.1:9", "u", "", {"user"}, {"enter"}},
        {"127.0.0.1:9", "u", "a", {"account", "user"}, {"enter"}},
        // Without the game domain the saved account is read instead.
        {"", "u", "a", {"sid"}, {"getUsers"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.domain) + "|" + c.account);
        saveAccount(false);
        log.lines.clear();
        commandLineGameDomain = c.domain;
        commandLineUser = c.user;
        commandLineAccount = c.account;
        frame = buildScreen();
        std::vector<std::string> names;
        for (const auto& cookie : frame->getAuthenticationData().cookieSet)
            names.push_back(cookie.name);
        EXPECT_EQ(names, c.cookies);
        EXPECT_EQ(requests(), c.sent);
        gui->removeWidget(frame, true);
        frame.reset();
        Vesku::Network::Logic::ScriptClient::destroyInstance();
    }
}

TEST_F(AutoLogin, SavedAccountOnItsShardAndUnknownShardsSilently)
{
    saveAccount(false, "s2");
    frame = buildScreen();
    EXPECT_EQ(requests(), (std::vector<std::string>{"getUsers"}));
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().cookies().count(
                  Vesku::Network::Http::Cookie{"sid", ""}),
              1u);
    EXPECT_EQ(frame->pageStack().back(), std::static_pointer_cast<PageBase>(frame->authenticationPage));
    EXPECT_FALSE(frame->isAutoLoginPending());
    EXPECT_FALSE(log.contains("saved-secret"));
    reply();

    // A guest shard the list does not know: nothing sent, no page.
    saveAccount(false, "gone");
    log.lines.clear();
    auto other = Modules::Login::Frame::create(false);
    gui->addWidget(other, 0, 0.0f);
    other->setupWidgets();
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(other->pageStack().empty());
    EXPECT_FALSE(other->isAutoLoginPending());
    gui->removeWidget(other, true);
}

TEST_F(AutoLogin, SavedTestModeWaitsForTheTestListThenLogsIn)
{
    // With a game domain CrossShard fetches nothing: the test hands the list.
    commandLineGameDomain = "127.0.0.1:9";
    saveAccount(true);
    frame = buildScreen();
    // The list is asked for; the form shows; the login waits.
    EXPECT_TRUE(CrossShard::instance().isRequested(CrossShard::Test));
    EXPECT_FALSE(frame->isShardTest());
    EXPECT_TRUE(frame->isAutoLoginPending());
    EXPECT_EQ(frame->getAuthenticationData().email, "p@t.local");
    EXPECT_FALSE(frame->authenticationPage->autoLoginMode);
    EXPECT_FALSE(log.contains("NETWORK_SCRIPT_CLIENT"));
    logintest::feedShardList(CrossShard::Test, logintest::twoShards("s2"));
    EXPECT_TRUE(frame->isShardTest());
    EXPECT_EQ(frame->getShardCode(), "s2");
    EXPECT_EQ(requests(), (std::vector<std::string>{"getUsers"}));
    EXPECT_FALSE(frame->isAutoLoginPending());
    // Test mode shows the administrator frame at every redraw.
    EXPECT_TRUE(frame->authenticationPage->adminFrame->isVisible());
    reply();

    // Saved from now on with the flag; leaving it switches at once.
    frame->saveAuthentication();
    auto read = Modules::Login::AuthenticationFile::read(writable() + "settings/authentication.amf");
    EXPECT_TRUE(read.isShardTest.value_or(false));
    EXPECT_TRUE(frame->setIsShardTest(false));
    EXPECT_EQ(frame->getShardCode(), "s1");
    frame->authenticationPage->updateWidgets();
    EXPECT_FALSE(frame->authenticationPage->adminFrame->isVisible());
}

TEST_F(AutoLogin, ExitAccountForgetsTheAccountOnceTheListIsRead)
{
    saveAccount(false);
    commandLineGameDomain = "127.0.0.1:9";
    frame = buildScreen();
    reply();
    ASSERT_FALSE(frame->getAuthenticationData().email.empty());
    frame->showUsersPage();
    frame->exitAccount();
    // Nothing changes before the list of the current mode has been read.
    EXPECT_FALSE(frame->getAuthenticationData().email.empty());
    logintest::feedShardList(CrossShard::Main, logintest::twoShards());
    EXPECT_TRUE(frame->getAuthenticationData().isEmpty());
    EXPECT_FALSE(std::ifstream(writable() + "settings/authentication.amf").good());
    EXPECT_EQ(frame->pageStack().back(), std::static_pointer_cast<PageBase>(frame->authenticationPage));
    EXPECT_FALSE(frame->authenticationPage->autoLoginMode);
}

} // namespace
