#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCNode.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/windows/GUIAlert.h"
#include "network/CrossShard.h"
#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/ScriptClient.h"
#include "network/ShardList.h"
#include "network/VeskuServer.h"
#include "platform/WritableFolder.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/ConfirmResetPage.h"
#include "screens/login/CreateAccountPage.h"
#include "screens/login/CreateUserPage.h"
#include "screens/login/GetResetPage.h"
#include "screens/login/KindSelectPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/LoginFrame.h"
#include "screens/login/ShardsPage.h"
#include "screens/login/UsersListPanel.h"
#include "screens/login/ShardItemOrUserItemsFrame.h"
#include "screens/login/UsersPage.h"
#include "screens/main/MainGUI.h"
#include "support/GameSession.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"
#include "support/LocalServerProcess.h"
#include "support/LoopbackTcp.h"
#include "support/PngWriter.h"
#include "support/TestSupport.h"
#include "support/WorldServerClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace {

const char* const kPagesScenario = R"JSON({
  "accounts": [
    {"email": "hero@test.local", "password": "pw",
     "users": [
       {"uid": 1001, "nick": "Northman", "level": 12, "kind": 1, "gender": 1, "shard": "s1", "flags": 0},
       {"uid": 1002, "nick": "Southwind", "level": 30, "kind": 2, "gender": 2, "shard": "s2", "flags": 0},
       {"uid": 1003, "nick": "Southstar", "level": 4, "kind": 1, "gender": 2, "shard": "s2", "flags": 0}
     ]}
  ],
  "shards": [
    {"code": "s1", "nick": "North", "title": "Северный", "description": "Первый сервер", "langs": 3},
    {"code": "s2", "nick": "South", "title": "Южный", "description": "Второй сервер", "langs": 17}
  ],
  "resetCode": "R-77"
})JSON";

std::shared_ptr<GUILabel> findLabelIn(const GUIWidgetPtr& widget, const std::string& text)
{
    if (auto label = std::dynamic_pointer_cast<GUILabel>(widget))
        return label->getText() == text ? label : nullptr;
    if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget))
        for (const auto& child : frame->getChildren())
            if (auto found = findLabelIn(child, text))
                return found;
    return nullptr;
}

class LoginPagesEndToEnd : public testsupport::GuiTestScreen {
protected:
    static constexpr int kShotWidth = 1280;
    static constexpr int kShotHeight = 800;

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
        World::instance().setMainGui(nullptr);
        root->removeChild(gui);
        gui = MainGUI::create();
        gui->setSize(kShotWidth, kShotHeight);
        root->addChild(gui, 0.0f);
        World::instance().setMainGui(gui);
        testsupport::writeFile(dir.file("scenario.json"), kPagesScenario);
        server = std::make_unique<testsupport::LocalServerProcess>(
            std::vector<std::string>{"--scenario", dir.file("scenario.json")}, true, true);
        ASSERT_TRUE(server->running());
        Vesku::Network::CurlClient::setCaBundle(server->caFile());
        LocalSettings::setCrossShardHost("127.0.0.1:" + std::to_string(server->httpsPort()));
        gui->setState(MainGUI::StateLogin);
        ASSERT_TRUE(pump([&] { return gui->getLoginFrame() != nullptr; }));
        login = gui->getLoginFrame();
        ASSERT_TRUE(pump([&] { return top() == login->authenticationPage; }));
    }
    void TearDown() override
    {
        login.reset();
        testsupport::resetGameSession();
        CrossShard::instance().reset();
        server.reset();
        GuiTestScreen::TearDown();
        platform::setWritableFolderOverride(std::string());
        setLanguageArgument("");
    }

    bool pump(const std::function<bool()>& done)
    {
        return testsupport::pumpUntil([&] {
            frame();
            Vesku::Thread::Dispatcher::instance().runPending();
            return done();
        });
    }
    std::shared_ptr<GUIWidget> top() const
    {
        return login && !login->pageStack().empty() ? login->pageStack().back() : nullptr;
    }
    // A real click on the label with the text inside the widget.
    void click(const GUIWidgetPtr& where, const std::string& caption)
    {
        frame();
        // A markup caption shows each word as a label of its own.
        auto label = findLabelIn(where, caption);
        if (!label)
            label = findLabelIn(where, caption.substr(0, caption.find(' ')));
        ASSERT_TRUE(label) << caption;
        const auto centre = label->convertToWorldSpace(
            cocos2d::CCPoint(float(label->getWidth()) / 2.0f, float(label->getHeight()) / 2.0f));
        press(centre.x, centre.y);
        release(centre.x, centre.y);
        frames(2);
    }
    bool serverSaw(const std::string& action) const
    {
        return server->log().find("script " + action + " ") != std::string::npos;
    }
    // The whole screen drawn offscreen into a PNG of the build tree.
    void screenshot(const std::string& name)
    {
        const std::vector<uint8_t> pixels = drawOffscreen(kShotWidth, kShotHeight);
        ASSERT_FALSE(pixels.empty());
        const std::string png = testsupport::encodeRgbaPng(kShotWidth, kShotHeight, [&](int x, int y) {
            const uint8_t* p = &pixels[(size_t(kShotHeight - 1 - y) * kShotWidth + size_t(x)) * 4];
            return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | 0xFF;
        });
        testsupport::writeFile(testsupport::binaryDir() + "/" + name, png);
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::shared_ptr<Modules::Login::Frame> login;
};


TEST_F(LoginPagesEndToEnd, CharactersByShardThenANewCharacterOnAnotherShard)
{
    login->actionLogin("hero@test.local", "pw");
    ASSERT_TRUE(pump([&] { return top() == login->usersPage; }));
    const auto& list = login->usersPage->getList();
    ASSERT_TRUE(list->hasContent());
    EXPECT_EQ(list->getListPanel()->getContent()->getChildCount(), 2); // North and South
    frames(10);
    screenshot("login-characters.png");

    // Pick a character: the enter button appears.
    click(login->usersPage, "Сервер South");
    click(login->usersPage, "Southstar");
    EXPECT_TRUE(login->usersPage->getEnterButton()->isVisible());

    click(login->usersPage, "Создать персонажа");
    ASSERT_EQ(top(), login->kindSelectPage);
    frames(10);
    screenshot("login-kind-select.png");
    click(login->kindSelectPage, "Валор");
    click(login->kindSelectPage, "мужчина");
    click(login->kindSelectPage, "Далее");
    ASSERT_EQ(top(), login->createUserPage);
    click(login->createUserPage, "Изменить");
    ASSERT_EQ(top(), login->shardsPage);
    frames(10);
    screenshot("login-shards.png");
    click(login->shardsPage, "South");
    click(login->shardsPage, "Далее");
    ASSERT_EQ(top(), login->createUserPage);
    EXPECT_TRUE(findLabelIn(login->createUserPage, "South"));
    login->createUserPage->getNickField()->setText(std::string("Newcomer"));
    frames(10);
    screenshot("login-new-character.png");
    click(login->createUserPage, "Далее");
    ASSERT_TRUE(pump([&] { return serverSaw("createUser"); }));
    ASSERT_TRUE(pump([&] { return top() == login->loadingPage; }));
    // The server made it on the chosen shard with the chosen kind.
    std::string reply;
    ASSERT_EQ(testsupport::httpsPost("https://127.0.0.1:" + std::to_string(server->httpsPort()) +
                                         "/auth.php?action=login&output=amf",
                                     "email=hero%40test.local&password=pw", server->caFile(), "", reply),
              200);
    core::Amf account;
    account.decode(reinterpret_cast<const uint8_t*>(reply.data()), int32_t(reply.size()));
    bool found = false;
    for (const auto& user : account["users"].dense())
        if (user["nick"].toString() == "Newcomer") {
            found = true;
            EXPECT_EQ(user["shard"].toString(), "s2");
            EXPECT_EQ(user["kind"].toInt(), 2);
            EXPECT_EQ(user["gender"].toInt(), 1);
        }
    EXPECT_TRUE(found);
}

TEST_F(LoginPagesEndToEnd, RegistrationRefusalResetAndQuickStartFromTheAuthenticationPage)
{
    // Registration with the box unticked: the alert, nothing sent.
    click(login->authenticationPage, "Новый аккаунт");
    ASSERT_EQ(top(), login->createAccountPage);
    login->createAccountPage->getEmailField()->setText(std::string("new@test.local"));
    login->createAccountPage->getAgreement()->setChecked(false);
    click(login->createAccountPage, "Далее");
    ASSERT_TRUE(gui->getAlert());
    EXPECT_TRUE(gui->getAlert()->isOpen());
    frames(30);
    screenshot("login-registration-refused.png");
    gui->getAlert()->close();
    frames(30);
    EXPECT_FALSE(serverSaw("createAccount"));
    click(login->createAccountPage, "Назад");
    ASSERT_EQ(top(), login->authenticationPage);

    // A reset request: the confirmation page and its alert.
    click(login->authenticationPage, "Забыли пароль?");
    ASSERT_EQ(top(), login->getResetPage);
    login->getResetPage->getEmailField()->setText(std::string("hero@test.local"));
    click(login->getResetPage, "Выслать код");
    ASSERT_TRUE(pump([&] { return top() == login->confirmResetPage; }));
    EXPECT_TRUE(serverSaw("getResetPasswordCode"));
    EXPECT_TRUE(gui->getAlert() && gui->getAlert()->isOpen());
    gui->getAlert()->close();
    frames(30);
    click(login->confirmResetPage, "Назад");
    click(login->getResetPage, "Назад");
    ASSERT_EQ(top(), login->authenticationPage);

    // Quick start: kind and gender, then the guest is made at once.
    click(login->authenticationPage, "Быстрый старт");
    ASSERT_EQ(top(), login->kindSelectPage);
    click(login->kindSelectPage, "Далее");
    ASSERT_TRUE(pump([&] { return serverSaw("createGuest"); }));
    ASSERT_TRUE(pump([&] { return top() == login->loadingPage; }));
}

} // namespace
