// The login screen's build: the panel fits its pages and buttons, the pages
// come in their fixed order with their titles and the page area's size, and
// the automatic login shows the first page.
#include "LoginTestScreen.h"

#include "gui/buttons/TilesetButtons.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/windows/GUIWebWindow.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/ConfirmResetPage.h"
#include "screens/login/CreateAccountPage.h"
#include "screens/login/CreateUserPage.h"
#include "screens/login/GameSettingsPage.h"
#include "screens/login/GetResetPage.h"
#include "screens/login/GuestPage.h"
#include "screens/login/GuestRegistrationPage.h"
#include "screens/login/KindSelectPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/ManagePage.h"
#include "screens/login/MergePage.h"
#include "screens/login/ShardsPage.h"
#include "screens/login/UsersPage.h"
#include "screens/login/PageHelpers.h"

namespace {

using logintest::LoginTestScreen;
using Modules::Login::Page::PageBase;

class LoginScreenLayout : public LoginTestScreen {};

TEST_F(LoginScreenLayout, PagesInOrderWithTitlesAndThePageAreaSize)
{
    auto frame = buildScreen();
    const std::vector<std::shared_ptr<PageBase>> pages = {
        frame->loadingPage,      frame->authenticationPage,    frame->usersPage,    frame->kindSelectPage,
        frame->createUserPage,   frame->createAccountPage,     frame->guestPage,    frame->guestRegistrationPage,
        frame->shardsPage,       frame->getResetPage,          frame->confirmResetPage, frame->managePage,
        frame->gameSettingsPage, frame->mergePage};
    const std::vector<std::string> titles = {"Загрузка",
                                             "Авторизация",
                                             "Войдите одним из своих персонажей:",
                                             "Выберите фракцию и пол",
                                             "Новый персонаж",
                                             "Новый аккаунт",
                                             "Управление персонажем",
                                             "Новый аккаунт",
                                             "Выберите сервер",
                                             "Восстановление пароля",
                                             "Смена пароля",
                                             "Управление аккаунтом",
                                             "Настройки игры",
                                             "Объединение аккаунтов"};
    const auto& children = frame->pageContainer->getChildren();
    ASSERT_EQ(children.size(), pages.size());
    const cocos2d::CCSize area = frame->getPageAreaSize();
    EXPECT_GT(area.width, 0.0f);
    EXPECT_GT(area.height, 0.0f);
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        ASSERT_TRUE(pages[i]);
        EXPECT_EQ(pages[i]->title, titles[i]);
        EXPECT_EQ(pages[i]->frameBase, frame.get());
        EXPECT_EQ(pages[i]->getWidth(), int32_t(area.width));
        EXPECT_EQ(pages[i]->getHeight(), int32_t(area.height));
        // Only the page that the automatic login pushed is shown.
        EXPECT_EQ(pages[i]->isVisible(), pages[i] == std::static_pointer_cast<PageBase>(frame->authenticationPage));
    }
    // No saved account: the form, the title, nothing sent.
    ASSERT_EQ(frame->pageStack().size(), 1u);
    EXPECT_EQ(frame->pageStack().back(), std::static_pointer_cast<PageBase>(frame->authenticationPage));
    EXPECT_EQ(frame->pageTitleLabel->getText(), "Авторизация");
    EXPECT_FALSE(frame->isAutoLoginPending());
    EXPECT_FALSE(frame->busyIndicator->isVisible());
    EXPECT_TRUE(frame->busyIndicator->isIgnoredByLayout());
    // The merge page starts empty.
    EXPECT_TRUE(frame->mergePage->email.empty());
    EXPECT_TRUE(frame->mergePage->password.empty());
}

TEST_F(LoginScreenLayout, PanelIsAsWideAsItsPictureAndTwoPageButtonsFit)
{
    auto frame = buildScreen();
    auto tileset = createNineSliceTileset(0, "static/data/gui/login/back_window_", 8);
    ASSERT_TRUE(tileset);
    EXPECT_EQ(frame->backWindow->getWidth(), tileset->getMinWidth());
    // About 1,200 design pixels.
    EXPECT_NEAR(frame->backWindow->getWidth() / 0.5f, 1200.0f, 100.0f);
    // The controller fills the screen; the column stands at its right edge.
    EXPECT_EQ(frame->getWidth(), 1000);
    EXPECT_EQ(frame->getHeight(), 800);
    EXPECT_EQ(frame->getPaddingRight(), 25);
    EXPECT_EQ(frame->getPaddingTop(), 40);
    EXPECT_EQ(frame->getPaddingBottom(), 40);
    EXPECT_EQ(frame->mainColumn->getHeight(), 720);
    EXPECT_EQ(frame->mainColumn->getLeft() + frame->mainColumn->getWidth(), 975);
    // The page area: the panel's width less 100 s each side.
    EXPECT_EQ(frame->pageContainer->getInnerWidth(), frame->backWindow->getWidth() - 100);

    Modules::Login::Page::ButtonsRow row;
    Modules::Login::Page::createButtonsRow(row, int32_t(frame->getPageAreaSize().width),
                                           Modules::Login::Page::RowButton{"a", nullptr, true},
                                           Modules::Login::Page::RowButton{"b", nullptr, false});
    ASSERT_TRUE(row.left && row.right);
    EXPECT_EQ(row.left->getWidth(), 240);
    EXPECT_LE(row.left->getWidth() + row.right->getWidth(), row.row->getInnerWidth());
    row.row->updateLayout();
    EXPECT_EQ(row.right->getLeft() + row.right->getWidth(), row.row->getInnerWidth());
}

TEST_F(LoginScreenLayout, InfoButtonsUnlessALauncherStartedTheClient)
{
    struct Case {
        const char* domain;
        const char* user;
        size_t buttons;
    };
    const Case cases[] = {{"", "", 3}, {"game.s1.test", "", 3}, {"", "u", 3}, {"game.s1.test", "u", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.domain) + "|" + c.user);
        commandLineGameDomain = c.domain;
        commandLineUser = c.user;
        auto frame = buildScreen();
        EXPECT_EQ(frame->infoButtons.size(), c.buttons);
        EXPECT_EQ(frame->infoButtonsRow->getChildren().size(), c.buttons);
        if (c.buttons) {
            EXPECT_EQ(frame->infoButtons[0]->getWidth(), 100);
            EXPECT_EQ(frame->infoButtons[1]->getCaption()->getText(), "Форум");
        }
        // The portal window exists closed, above the rest.
        ASSERT_TRUE(frame->webWindow);
        EXPECT_FALSE(frame->webWindow->isOpen());
        gui->removeWidget(frame, true);
        Modules::Login::discardPendingCalls();
        // The launcher start sent its enter: let the guard go for the next case.
        Vesku::Network::Logic::ScriptClient::destroyInstance();
    }
}

} // namespace
