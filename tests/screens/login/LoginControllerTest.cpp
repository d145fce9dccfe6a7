// The login controller: the request guard, each reply branch, the page stack
// and its title, the load failure alert and the start of the data load.
#include "LoginTestScreen.h"

#include "data/LoadController.h"
#include "data/LoadItemInterface.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/windows/GUIAlert.h"
#include "network/LoginEvents.h"
#include "player/UserVO.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/ConfirmResetPage.h"
#include "screens/login/CreateUserPage.h"
#include "screens/login/GetResetPage.h"
#include "screens/login/GuestPage.h"
#include "screens/login/GuestRegistrationPage.h"
#include "screens/login/KindSelectPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/ManagePage.h"
#include "screens/login/MergePage.h"
#include "screens/login/UsersPage.h"

#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/text/GUIRichTextView.h"

#include <fstream>
#include <system_error>
#include <sys/stat.h>

namespace {

using logintest::LoginTestScreen;
using Modules::Login::Page::PageBase;
using Vesku::Login::Account;
namespace Event = Vesku::Login::Event;
using LoginUser = Vesku::Login::User;

bool labelTreeHas(const GUIWidget& widget, const std::string& text)
{
    if (auto label = dynamic_cast<const GUILabel*>(&widget))
        if (label->getText().find(text) != std::string::npos)
            return true;
    if (auto view = dynamic_cast<const GUIRichTextView*>(&widget))
        if (view->getText().find(text) != std::string::npos)
            return true;
    if (auto frame = dynamic_cast<const GUIFrame*>(&widget))
        for (const auto& c : frame->getChildren())
            if (c && labelTreeHas(*c, text))
                return true;
    return false;
}

class LoginController : public LoginTestScreen {
protected:
    void SetUp() override
    {
        LoginTestScreen::SetUp();
        frame = buildScreen();
    }
    void TearDown() override
    {
        World::instance().setDataLoader(nullptr);
        frame.reset();
        LoginTestScreen::TearDown();
    }

    void loginReply(bool status, std::optional<std::map<int64_t, LoginUser>> users,
                    std::optional<std::string> error = std::nullopt)
    {
        auto event = std::make_shared<Event::ActionLogin>();
        event->status = status;
        event->error = std::move(error);
        event->users = std::move(users);
        event->email = "p@t.local";
        event->cookies.insert(Vesku::Network::Http::Cookie{"sid", "cookie-secret"});
        EventParams p;
        p["event"] = event;
        deliver(Evt::LoginActionLogin, p);
    }
    void noDataReply(bool status)
    {
        auto event = std::make_shared<Event::ActionNoAdditionalData>();
        event->status = status;
        EventParams p;
        p["event"] = event;
        deliver(Evt::LoginActionNoAdditionalData, p);
    }
    static LoginUser user(int32_t uid, int32_t flags, int32_t kind = 1)
    {
        LoginUser u;
        u.record = core::Amf::makeArray();
        u.record["uid"] = core::Amf(uid);
        u.record["flags"] = core::Amf(flags);
        u.record["kind"] = core::Amf(kind);
        return u;
    }
    std::shared_ptr<PageBase> top() const
    {
        return frame->pageStack().empty() ? nullptr : frame->pageStack().back();
    }
    bool alertShows(const std::string& titleUpper, const std::string& word) const
    {
        const auto& alert = gui->getAlert();
        return alert && alert->isOpen() && alert->getTitleLabel() &&
               alert->getTitleLabel()->getText() == titleUpper && (word.empty() || labelTreeHas(*alert, word));
    }
    void closeAlert()
    {
        if (gui->getAlert())
            gui->getAlert()->close();
    }
    // The log records so far (they reach Model through the main-thread
    // dispatcher).
    void flushLog()
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        Model::instance()->dispatchQueuedEvents();
    }
    size_t scriptRequests(const std::string& action)
    {
        flushLog();
        size_t n = 0;
        for (const auto& l : log.lines)
            if (l.find("NETWORK_SCRIPT_CLIENT action=" + action + " ") == 0)
                ++n;
        return n;
    }

    logintest::LogLines log;
    std::shared_ptr<Modules::Login::Frame> frame;
};

TEST_F(LoginController, OneRequestInFlightAndEveryReplyReleasesTheGuard)
{
    frame->actionLogin("p@t.local", "typed-secret");
    frame->actionLogin("p@t.local", "typed-secret");
    EXPECT_TRUE(frame->busyIndicator->isVisible());
    EXPECT_FALSE(frame->isTouchEnabled());
    EXPECT_EQ(scriptRequests("login"), 1u);

    // A refused reply without a text: the server error alert, the guard off.
    loginReply(false, std::nullopt);
    ASSERT_TRUE(gui->getAlert() && gui->getAlert()->getTitleLabel());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ОШИБКА СЕРВЕРА");
    EXPECT_TRUE(alertShows("ОШИБКА СЕРВЕРА", "Ошибка"));
    EXPECT_TRUE(frame->isTouchEnabled());
    EXPECT_FALSE(frame->busyIndicator->isVisible());
    ASSERT_EQ(frame->pageStack().size(), 1u);
    closeAlert();

    // A reply while nothing runs still leaves the screen usable.
    noDataReply(true);
    EXPECT_TRUE(frame->isTouchEnabled());

    // A controller without its screen sends nothing and keeps touch.
    auto bare = Modules::Login::Frame::create(false);
    bare->actionLogin("p@t.local", "x");
    EXPECT_TRUE(bare->isTouchEnabled());
    EXPECT_EQ(scriptRequests("login"), 1u);
    EXPECT_FALSE(log.contains("typed-secret"));
}

TEST_F(LoginController, LoginReplyBranches)
{
    // Characters, none a guest: the Users page, the guest shard cleared.
    Account account;
    account.guestShardCode = "s2";
    frame->setAuthenticationData(account);
    loginReply(true, std::map<int64_t, LoginUser>{{5, user(5, 0)}, {7, user(7, 1)}});
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->usersPage));
    EXPECT_EQ(frame->getAuthenticationData().email, "p@t.local");
    EXPECT_EQ(frame->getAuthenticationData().userAmfLongMap.size(), 2u);
    EXPECT_FALSE(frame->getAuthenticationData().guestShardCode);
    EXPECT_EQ(frame->pageTitleLabel->getText(), "Войдите одним из своих персонажей:");

    // A guest character (bit 7): the Guest page; a kept guest shard stays.
    account = frame->getAuthenticationData();
    account.guestShardCode = "s2";
    frame->setAuthenticationData(account);
    loginReply(true, std::map<int64_t, LoginUser>{{3, user(3, 0)}, {9, user(9, 128 | 4)}});
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->guestPage));
    EXPECT_EQ(*frame->getAuthenticationData().guestShardCode, "s2");
    // ... and without one the default shard.
    account.guestShardCode.reset();
    frame->setAuthenticationData(account);
    loginReply(true, std::map<int64_t, LoginUser>{{9, user(9, 255)}});
    EXPECT_EQ(*frame->getAuthenticationData().guestShardCode, "s1");

    // No characters, or no "users": Users, then KindSelect; back shows Users.
    for (bool withUsers : {true, false}) {
        SCOPED_TRACE(withUsers);
        loginReply(true, withUsers ? std::optional<std::map<int64_t, LoginUser>>(std::map<int64_t, LoginUser>{})
                                   : std::nullopt);
        EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->kindSelectPage));
        EXPECT_TRUE(frame->goBack());
        EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->usersPage));
        EXPECT_TRUE(frame->usersPage->isVisible());
    }
    // The cookies were merged and the account saved (the cookie masked in
    // the log).
    EXPECT_TRUE(testsupport::readFile(writable() + "settings/authentication.amf").size() > 0);
    flushLog();
    EXPECT_TRUE(log.contains("authentication.amf save DUMP"));
    EXPECT_FALSE(log.contains("cookie-secret"));
}

TEST_F(LoginController, LoginReplyWhileManageIsOnTopFillsTheMergePage)
{
    Account account;
    account.email = "me@t.local";
    frame->setAuthenticationData(account);
    frame->actionGetUsers("other@t.local", "merge-secret", "s1");
    EXPECT_EQ(frame->getMergePassword(), "merge-secret");
    frame->showManagePage();
    loginReply(true, std::map<int64_t, LoginUser>{{4, user(4, 0)}});
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->mergePage));
    EXPECT_EQ(frame->mergePage->email, "p@t.local");
    EXPECT_EQ(frame->mergePage->password, "merge-secret");
    EXPECT_NE(frame->mergePage->description.find("<font color=#"), std::string::npos);
    EXPECT_NE(frame->mergePage->description.find("me@t.local"), std::string::npos);
    EXPECT_NE(frame->mergePage->description.find("<br>"), std::string::npos);
    // The account itself is not touched.
    EXPECT_EQ(frame->getAuthenticationData().email, "me@t.local");
    EXPECT_TRUE(frame->getAuthenticationData().userAmfLongMap.empty());
    flushLog();
    EXPECT_FALSE(log.contains("merge-secret"));
}

TEST_F(LoginController, NoDataReplyByTopPage)
{
    frame->showGetResetPage();
    noDataReply(true);
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->confirmResetPage));
    EXPECT_TRUE(alertShows("ИНФОРМАЦИИЯ", "Ввести"));
    closeAlert();

    noDataReply(true);
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->authenticationPage));
    EXPECT_FALSE(frame->authenticationPage->autoLoginMode);
    EXPECT_TRUE(alertShows("ИНФОРМАЦИИЯ", "OK"));
    closeAlert();

    frame->showManagePage();
    const size_t depth = frame->pageStack().size();
    noDataReply(true);
    EXPECT_EQ(frame->pageStack().size(), depth - 1);
    closeAlert();

    // Another page on top: only the guard is released.
    frame->showUsersPage();
    const size_t before = frame->pageStack().size();
    noDataReply(true);
    EXPECT_EQ(frame->pageStack().size(), before);
    EXPECT_FALSE(gui->getAlert() && gui->getAlert()->isOpen());
    noDataReply(false);
    EXPECT_TRUE(alertShows("ОШИБКА СЕРВЕРА", ""));
}

TEST_F(LoginController, NetworkErrorShowsTheConditionAndTheRetryState)
{
    frame->showAuthenticationPage(true);
    frame->authenticationPage->pageHidden = true;
    EventParams p;
    p["error_condition"] = std::make_error_condition(std::errc::timed_out);
    deliver(Evt::NetworkError, p);
    ASSERT_TRUE(gui->getAlert() && gui->getAlert()->getTitleLabel());
    EXPECT_EQ(gui->getAlert()->getTitleLabel()->getText(), "ОШИБКА СОЕДИНЕНИЯ");
    EXPECT_TRUE(alertShows("ОШИБКА СОЕДИНЕНИЯ", "generic"));
    EXPECT_FALSE(frame->authenticationPage->showLoginForm);
    EXPECT_FALSE(frame->authenticationPage->pageHidden);
    EXPECT_TRUE(frame->authenticationPage->retryFrame->isVisible());
    EXPECT_FALSE(frame->authenticationPage->emailEdit->getParentFrame()->isVisible());
}

// A category whose texts are markup, as a hostile peer's could reach them.
struct MarkupCategory : std::error_category {
    const char* name() const noexcept override { return "{money 5}"; }
    std::string message(int) const override { return "{link Обновить,https://evil.example/}"; }
};

// The words and widgets the alert's text shows.
void collectShown(const GUIWidget& widget, std::vector<std::string>& words, size_t& others)
{
    if (auto label = dynamic_cast<const GUILabel*>(&widget)) {
        words.push_back(label->getText());
        return;
    }
    if (auto frame = dynamic_cast<const GUIFrame*>(&widget)) {
        for (const auto& c : frame->getChildren())
            if (c)
                collectShown(*c, words, others);
        return;
    }
    ++others;
}

// The account script's error text and a network error's texts show as
// written: their markup makes no link and no coin display.
TEST_F(LoginController, MarkupInLoginErrorsShowsAsText)
{
    auto shown = [this](std::vector<std::string>& words) {
        const auto& alert = gui->getAlert();
        EXPECT_TRUE(alert && alert->isOpen());
        if (!alert || !alert->getTextFrame())
            return;
        auto view = std::dynamic_pointer_cast<GUICustomRichTextView>(alert->getTextFrame()->getChildren().front());
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->getLinks().empty());
        size_t others = 0;
        collectShown(*view, words, others);
        EXPECT_EQ(others, 0u); // no coin display, no picture: words only
    };
    loginReply(false, std::nullopt, "{link Обновить,https://evil.example/} {money 99999999} <b>(smile)</b>");
    std::vector<std::string> words;
    shown(words);
    EXPECT_EQ(words, (std::vector<std::string>{"{link", "Обновить,https://evil.example/}", "{money", "99999999}",
                                               "<b>(smile)</b>"}));
    closeAlert();

    static const MarkupCategory category;
    EventParams p;
    p["error_condition"] = std::error_condition(7, category);
    deliver(Evt::NetworkError, p);
    words.clear();
    shown(words);
    const std::string all = [&] {
        std::string out;
        for (const auto& w : words)
            out += w + " ";
        return out;
    }();
    EXPECT_NE(all.find("{link Обновить,https://evil.example/}"), std::string::npos) << all;
    EXPECT_NE(all.find("({money 5}, 7)"), std::string::npos) << all;
}

TEST_F(LoginController, GoBackRules)
{
    // The starting pages cannot be left.
    EXPECT_FALSE(frame->goBack());
    frame->showUsersPage();
    EXPECT_FALSE(frame->goBack());
    frame->showCreateAccountPage();
    EXPECT_EQ(frame->pageTitleLabel->getText(), "Новый аккаунт");
    EXPECT_TRUE(frame->goBack());
    EXPECT_EQ(frame->pageTitleLabel->getText(), "Войдите одним из своих персонажей:");
    // Pushing the page on top again changes nothing.
    const size_t depth = frame->pageStack().size();
    frame->showUsersPage();
    EXPECT_EQ(frame->pageStack().size(), depth);
    // The Loading page: true, and it stays.
    frame->pushPage(frame->loadingPage);
    EXPECT_TRUE(frame->goBack());
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->loadingPage));
    // A single page that starts no stack cannot be left either.
    auto alone = Modules::Login::Frame::create(false);
    EXPECT_FALSE(alone->goBack());
}

TEST_F(LoginController, GuestOperations)
{
    frame->setKind(2);
    frame->setGender(1);
    frame->showKindSelectForGuest();
    EXPECT_TRUE(frame->getGuestMode());
    // In guest mode the character page sends "createGuest" and stays.
    const size_t depth = frame->pageStack().size();
    frame->showCreateUserPage();
    EXPECT_EQ(scriptRequests("createGuest"), 1u);
    EXPECT_EQ(frame->pageStack().size(), depth);
    EXPECT_EQ(*frame->getAuthenticationData().guestShardCode, "s1");
    frame->showCreateAccountPage();
    EXPECT_FALSE(frame->getGuestMode());
    EXPECT_TRUE(frame->isRussianLanguage());
}

TEST_F(LoginController, GuestEnterTakesTheKindOfTheFirstCharacter)
{
    World::instance().getUser().setKind(0);
    // No characters: the kind stays.
    frame->actionEnter(std::string("s1"));
    EXPECT_EQ(World::instance().getUser().getKind(), 0);
    noDataReply(true);
    Account account;
    account.userAmfLongMap = {{9, user(9, 128, 1)}, {4, user(4, 128, 2)}};
    frame->setAuthenticationData(account);
    frame->actionEnter(std::string("s1"));
    EXPECT_EQ(World::instance().getUser().getKind(), 2);
    EXPECT_FALSE(Vesku::Network::Logic::ScriptClient::instance().characterUid());
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().shardCode(), "s1");
    noDataReply(true);
    frame->actionEnter(-5, "s2");
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().characterUid().value_or(0), -5);
    EXPECT_EQ(scriptRequests("enter"), 3u);
    World::instance().deleteUser();
}

// A step that may or may not be retried.
class RetryStep : public LoadItemInterface {
public:
    explicit RetryStep(bool canRetry) : LoadItemInterface("step", false), canRetry_(canRetry) {}
    void initLoad() override
    {
        LoadFileInfo file;
        file.name = "http://127.0.0.1:9/a.amf";
        addPendingFile(file);
        countPendingFiles();
    }
    bool retry() override { return canRetry_; }

private:
    bool canRetry_;
};

TEST_F(LoginController, LoadFailureAlertWithAndWithoutRetry)
{
    for (bool canRetry : {true, false}) {
        SCOPED_TRACE(canRetry);
        auto loader = std::make_shared<LoadController>(LoadController::FileSource{[](auto&, auto&) {}, [] {}});
        loader->load({std::make_shared<RetryStep>(canRetry)});
        World::instance().setDataLoader(loader);
        EventParams p;
        p["url"] = std::string("http://127.0.0.1:9/data/") + std::string(40, 'x') + ".amf";
        p["error_condition"] = std::make_error_condition(std::errc::connection_refused);
        deliver(Evt::LoadFailed, p);
        ASSERT_TRUE(alertShows("ОШИБКА ЗАГРУЗКИ", "Не удалось загрузить файлы:\n...xxx"));
        EXPECT_TRUE(gui->getAlert()->isKept());
        EXPECT_EQ(gui->getAlert()->getButtonsFrame()->getChildren().size(), canRetry ? 2u : 1u);
        EXPECT_EQ(bool(World::instance().dataLoader()), canRetry);
        gui->getAlert()->close();
        if (canRetry) {
            frame->retryLoading();
        } else {
            EXPECT_EQ(frame->failedLoadUrls().size(), 1u); // the same address once
            auto oldPage = frame->loadingPage;
            frame->resetLoginScreen();
            EXPECT_NE(frame->loadingPage, oldPage);
            EXPECT_FALSE(frame->loadingPage->isVisible());
            EXPECT_TRUE(frame->failedLoadUrls().empty());
        }
    }
}

// The server names the files: their brackets show as written and make no
// markup of the alert's text.
TEST_F(LoginController, LoadFailureAlertShowsServerFileNamesAsWritten)
{
    auto loader = std::make_shared<LoadController>(LoadController::FileSource{[](auto&, auto&) {}, [] {}});
    loader->load({std::make_shared<RetryStep>(false)});
    World::instance().setDataLoader(loader);
    EventParams p;
    p["url"] = std::string("/d/<font color=#FF0000>red</font>");
    p["error_condition"] = std::make_error_condition(std::errc::connection_refused);
    deliver(Evt::LoadFailed, p);
    ASSERT_TRUE(alertShows("ОШИБКА ЗАГРУЗКИ", "<font"));
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "</font>"));
    // The code line keeps its parentheses (no smiley eats them).
    EXPECT_TRUE(labelTreeHas(*gui->getAlert(), "(generic,"));
    closeAlert();
    frame->resetLoginScreen();
}

TEST_F(LoginController, FailedAddressList)
{
    std::deque<std::string> urls;
    for (const char* u : {"a", "b", "a", "c", "d", "e", "f"})
        Modules::Login::Frame::rememberFailedUrl(urls, u);
    EXPECT_EQ(urls, (std::deque<std::string>{"f", "e", "d", "c", "b"}));
    EXPECT_EQ(Modules::Login::Frame::failedUrlsText({"new", "old"}), "\nold\nnew");
    const std::string exact(33, 'y');
    const std::string longer = "0123456" + exact; // 40 bytes
    EXPECT_EQ(Modules::Login::Frame::failedUrlsText({longer, exact}), "\n" + exact + "\n..." + exact);
    // A cut never splits a UTF-8 character: "ж" is two bytes.
    const std::string cyrillic = "/" + std::string(20, 'a') + std::string("жжжжжжжжжжжжжжжжж");
    const std::string text = Modules::Login::Frame::failedUrlsText({cyrillic});
    EXPECT_EQ(text.substr(0, 4), "\n...");
    EXPECT_NE(static_cast<unsigned char>(text[4]) & 0xC0, 0x80);
    EXPECT_LE(text.size() - 4, 33u);
}

TEST_F(LoginController, EnterReplyStoresTheAccountClearsTheCacheWhenAskedAndShowsTheLoadingPage)
{
    struct Case {
        const char* name;
        std::function<void(core::Amf&)> setting;
        bool cleared;
        bool written;
    };
    const Case cases[] = {
        {"one", [](core::Amf& d) { d["needToClearCache"] = core::Amf(int32_t(1)); }, true, true},
        {"text 0", [](core::Amf& d) { d["needToClearCache"] = core::Amf("0"); }, false, false},
        {"text 7", [](core::Amf& d) { d["needToClearCache"] = core::Amf("7"); }, true, true},
        {"missing", [](core::Amf&) {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Amf doc = core::Amf::makeArray();
        doc["version"] = core::Amf(int32_t(0));
        doc["data"] = core::Amf::makeArray();
        c.setting(doc["data"]);
        ASSERT_TRUE(doc.writeToFile(LocalSettings::filePath()));
        testsupport::writeFile(writable() + "cache/marker", "x");
        EXPECT_EQ(Modules::Login::Frame::readNeedToClearCache(), c.cleared);
        if (c.cleared || c.written) {
            core::Amf after;
            LocalSettings::load(after, LocalSettings::filePath());
            EXPECT_FALSE(after["data"]["needToClearCache"].toBool() && !c.cleared);
        }
    }

    frame->setGuestRegistration(true);
    gui->setGuestRegistration(true);
    auto event = std::make_shared<Event::ActionEnter>();
    event->record = core::Amf::makeArray();
    event->record["status"] = core::Amf(true);
    event->record["email"] = core::Amf("p@t.local");
    event->record["cid"] = core::Amf(int32_t(42));
    event->cookies.insert(Vesku::Network::Http::Cookie{"sid", "enter-secret"});
    EventParams p;
    p["event"] = event;
    core::Amf doc = core::Amf::makeArray();
    doc["version"] = core::Amf(int32_t(0));
    doc["data"]["needToClearCache"] = core::Amf(true);
    ASSERT_TRUE(doc.writeToFile(LocalSettings::filePath()));
    testsupport::writeFile(writable() + "cache/marker", "x");
    deliver(Evt::LoginActionEnter, p);
    EXPECT_FALSE(std::ifstream(writable() + "cache/marker").good());
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->loadingPage));
    EXPECT_EQ(frame->getAuthenticationData().email, "p@t.local");
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().characterUid().value_or(0), 42);
    EXPECT_FALSE(gui->getGuestRegistration());
    EXPECT_FALSE(frame->getGuestRegistration());
    struct stat st {};
    ASSERT_EQ(::stat((writable() + "settings/authentication.amf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(frame->goBack()); // the loading page cannot be left
    EXPECT_EQ(top(), std::static_pointer_cast<PageBase>(frame->loadingPage));
    flushLog();
    EXPECT_FALSE(log.contains("enter-secret"));

    // The granted enter started World's data load, which fails here (the
    // enter record names no configuration) and keeps its alert open.
    World::instance().setDataLoader(nullptr);
    Model::instance()->dispatchQueuedEvents();
    if (gui->getAlert())
        gui->getAlert()->close();

    // A refused enter starts nothing.
    event->record["status"] = core::Amf(false);
    event->record["error"] = core::Amf("Нет");
    deliver(Evt::LoginActionEnter, p);
    EXPECT_TRUE(alertShows("ОШИБКА СЕРВЕРА", "Нет"));
}

} // namespace
