// The authentication page: Return only while it is shown, the retry state,
// shrinking to fit, and the administrator frame with and without its code.
#include "LoginTestScreen.h"

#include "engine/CCTextConversion.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISeparator.h"
#include "gui/widgets/GUISimpleGear.h"
#include "screens/login/AuthenticationPage.h"

namespace {

class AuthenticationPage : public logintest::LoginTestScreen {
protected:
    void writeAccessCode(const std::string& code)
    {
        core::Amf doc = core::Amf::makeArray();
        doc["version"] = core::Amf(int32_t(0));
        doc["data"]["adminAccessCode"] = core::Amf(code);
        ASSERT_TRUE(doc.writeToFile(LocalSettings::filePath()));
    }
    size_t sent(const std::string& action)
    {
        Vesku::Thread::Dispatcher::instance().runPending();
        Model::instance()->dispatchQueuedEvents();
        size_t n = 0;
        for (const auto& l : log.lines)
            if (l.rfind("NETWORK_SCRIPT_CLIENT action=" + action + " ", 0) == 0)
                ++n;
        return n;
    }
    void release()
    {
        EventParams p;
        p["event"] = std::make_shared<Vesku::Login::Event::ActionNoAdditionalData>();
        deliver(Evt::LoginActionNoAdditionalData, p);
    }
    logintest::LogLines log;
};

TEST_F(AuthenticationPage, ReturnSubmitsOnlyWhileThePageIsShown)
{
    auto frame = buildScreen();
    auto page = frame->authenticationPage;
    // Empty fields are sent as they are.
    deliver(Evt::ReturnReleased, EventParams());
    EXPECT_EQ(sent("login"), 1u);
    release();
    frame->showCreateAccountPage();
    deliver(Evt::ReturnReleased, EventParams());
    EXPECT_EQ(sent("login"), 1u);
    frame->goBack();
    page->emailEdit->setText(std::string("p@t.local"));
    page->passwordEdit->setText(std::string("typed-secret"));
    deliver(Evt::ReturnReleased, EventParams());
    EXPECT_EQ(sent("login"), 2u);
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().email(), "p@t.local");
    EXPECT_FALSE(log.contains("typed-secret"));
    // Return in the e-mail field only moves on.
    EXPECT_EQ(page->emailEdit->nextField, page->passwordEdit);
    EXPECT_EQ(page->emailEdit->submitMode, 1);
}

TEST_F(AuthenticationPage, RetryStateAndBackToTheForm)
{
    auto frame = buildScreen();
    auto page = frame->authenticationPage;
    EXPECT_FALSE(page->retryFrame->isVisible());
    page->autoLoginMode = true;
    page->showLoginForm = false;
    page->updateWidgets();
    EXPECT_TRUE(page->retryFrame->isVisible());
    EXPECT_FALSE(page->filler->isVisible());
    EXPECT_FALSE(page->passwordEdit->getParentFrame()->isVisible());
    EXPECT_GT(page->retryFrame->getHeight(), 0);
    // The form again; a later automatic-login opening keeps it.
    page->showLoginForm = true;
    page->updateWidgets();
    frame->showAuthenticationPage(true);
    EXPECT_FALSE(page->retryFrame->isVisible());
    EXPECT_TRUE(page->passwordEdit->getParentFrame()->isVisible());
}

TEST_F(AuthenticationPage, ShrinksToFitAShortPageArea)
{
    auto frame = buildScreen();
    auto page = frame->authenticationPage;
    // Tall: the filler takes the free height, spacing 20 s.
    EXPECT_GT(page->filler->getHeight(), 0);
    EXPECT_TRUE(page->separator->isVisible());
    EXPECT_EQ(page->getSpacing(), 10);
    // Very short: everything given up in order, the filler last.
    page->setSize(page->getWidth(), 100);
    page->updateWidgets();
    EXPECT_FALSE(page->separator->isVisible());
    EXPECT_EQ(page->getSpacing(), 1);
    EXPECT_FALSE(page->filler->isVisible());
    // Back to its size: all of it again.
    page->fitToPageArea();
    page->updateWidgets();
    EXPECT_TRUE(page->separator->isVisible());
    EXPECT_TRUE(page->filler->isVisible());
    EXPECT_EQ(page->getSpacing(), 10);
}

TEST_F(AuthenticationPage, AdministratorFrameNeedsTheSettingOrTestMode)
{
    // Without the setting the code reveals nothing: it is a login.
    {
        auto frame = buildScreen();
        auto page = frame->authenticationPage;
        EXPECT_TRUE(page->adminAccessCode.empty());
        EXPECT_FALSE(page->adminFrame->isVisible());
        page->emailEdit->setText(std::string("abcde"));
        page->submitLogin();
        EXPECT_FALSE(page->adminFrame->isVisible());
        EXPECT_EQ(sent("login"), 1u);
        release();
        gui->removeWidget(frame, true);
    }
    writeAccessCode("abcde");
    auto frame = buildScreen();
    auto page = frame->authenticationPage;
    EXPECT_EQ(page->adminAccessCode, "abcde");
    page->emailEdit->setText(std::string("abcde"));
    page->passwordEdit->setText(std::string("kept"));
    page->submitLogin();
    EXPECT_TRUE(page->adminFrame->isVisible());
    EXPECT_TRUE(page->emailEdit->getText().empty());
    EXPECT_EQ(page->passwordEdit->getText(), L"kept");
    page->emailEdit->setText(std::string("abcde"));
    deliver(Evt::ReturnReleased, EventParams());
    EXPECT_FALSE(page->adminFrame->isVisible());
    EXPECT_EQ(sent("login"), 1u);
    // One character off, or a trailing blank: an ordinary login.
    page->emailEdit->setText(std::string("abcde "));
    page->submitLogin();
    EXPECT_EQ(sent("login"), 2u);
    release();

    // The frame: both boxes as wide, the fields hidden until "Admin login",
    // the first shard selected and sent.
    EXPECT_EQ(page->testShardCheckbox->getWidth(), page->adminLoginCheckbox->getWidth());
    EXPECT_FALSE(page->credentialsBlock->isVisible());
    EXPECT_FALSE(page->shardButtonsFrame->isVisible());
    WidgetParam param{0, 1.0f};
    page->onWidgetAction(page->adminLoginCheckbox.get(), 2, Evt::WidgetClick, param);
    EXPECT_TRUE(page->credentialsBlock->isVisible());
    EXPECT_EQ(page->shardButtonsFrame->getChildren().size(), 2u);
    EXPECT_EQ(*page->selectedShardCode, "s1");
    page->adminUidEdit->setText(std::string("17"));
    page->adminLoginEdit->setText(std::string("admin"));
    page->adminPasswordEdit->setText(std::string("admin-secret"));
    page->adminEnter();
    EXPECT_EQ(sent("adminEnter"), 1u);
    EXPECT_EQ(Vesku::Network::Logic::ScriptClient::instance().shardCode(), "s1");
    EXPECT_FALSE(log.contains("admin-secret"));
    release();
    // An empty shard list sends nothing.
    logintest::feedShardList(CrossShard::Main, std::make_shared<core::Amf>(core::Amf::makeArray()));
    page->onShardsChanged();
    EXPECT_TRUE(page->shardButtonsFrame->getChildren().empty());
    page->adminEnter();
    EXPECT_EQ(sent("adminEnter"), 1u);
}

} // namespace
