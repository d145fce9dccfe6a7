// The login screen's build: the panel fits its pages and buttons, the pages
// come in their fixed order with their titles and the page area's size, and
// the automatic login shows the first page.
#include "LoginTestScreen.h"

#include "core/NamedColors.h"
#include "engine/CCImage.h"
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

#include <cstdlib>
#include <set>
#include <vector>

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

// The page title and the three info captions show where the layout puts
// them: ink of their colour in the upper and the lower half of each label's
// rectangle (nothing drawn over them), on a background that stands apart
// from the text (light text on a dark ground).
TEST_F(LoginScreenLayout, TitleAndInfoCaptionsShowWhereTheLayoutPutsThem)
{
    auto frame = buildScreen();
    frame->showAuthenticationPage(false);
    frames(3);
    ASSERT_EQ(frame->infoButtons.size(), 3u);
    ASSERT_GT(frame->pageTitleLabel->getText().size(), 1u);

    // The whole screen drawn offscreen at the main window's size.
    const int W = gui->getWidth(), H = gui->getHeight();
    const std::vector<uint8_t> pixels = drawOffscreen(W, H);
    ASSERT_EQ(pixels.size(), size_t(W) * size_t(H) * 4);

    const cocos2d::ccColor3B text = getNamedColor("sandyBrown");
    auto luminance = [](int r, int g, int b) { return (299 * r + 587 * g + 114 * b) / 1000; };
    auto check = [&](const char* what, GUILabel& label) {
        SCOPED_TRACE(what);
        const cocos2d::CCPoint corner = label.convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
        const int x0 = int(corner.x), y0 = int(corner.y), w = label.getWidth(), h = label.getHeight();
        ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + w <= W && y0 + h <= H) << x0 << "," << y0 << " " << w << "x" << h;
        int inkLow = 0, inkHigh = 0, rest = 0;
        int64_t restLuminance = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const uint8_t* p = &pixels[(size_t(y) * size_t(W) + size_t(x)) * 4];
                const bool ink = std::abs(p[0] - text.r) <= 40 && std::abs(p[1] - text.g) <= 40 &&
                                 std::abs(p[2] - text.b) <= 40;
                if (ink)
                    (y < y0 + h / 2 ? inkLow : inkHigh) += 1;
                else {
                    ++rest;
                    restLuminance += luminance(p[0], p[1], p[2]);
                }
            }
        EXPECT_GE(inkLow, 4);
        EXPECT_GE(inkHigh, 4);
        ASSERT_GT(rest, 0);
        EXPECT_GE(luminance(text.r, text.g, text.b) - int(restLuminance / rest), 60);
    };
    check("page title", *frame->pageTitleLabel);
    for (const auto& button : frame->infoButtons) {
        ASSERT_TRUE(button->getCaption());
        check(button->getCaption()->getText().c_str(), *button->getCaption());
    }
}

// The login screen drawn by the gallery on a real GL context: the column at
// the right edge (panel, fields, buttons) over an empty screen.
TEST(LoginScreenPixels, PanelAndFormAtTheRightEdge)
{
    testsupport::TempDir dir;
    const std::string png = dir.file("login.png");
    const std::string command = "XDG_CACHE_HOME=" + dir.path() + " " + testsupport::binaryDir() +
                                "/GuiGallery login " + png + " --width=1000 --height=800";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string bytes = testsupport::readFile(png);
    cocos2d::CCImage image;
    ASSERT_TRUE(image.initWithPngData(reinterpret_cast<const uint8_t*>(bytes.data()), int32_t(bytes.size())));
    ASSERT_EQ(image.getWidth(), 1000);
    const uint8_t* d = image.getData();
    const int bpp = image.hasAlpha() ? 4 : 3;
    auto coloursIn = [&](int x0, int x1, int y0, int y1) {
        std::set<uint32_t> colours;
        for (int y = y0; y < y1; y += 3)
            for (int x = x0; x < x1; x += 3) {
                const uint8_t* p = d + (size_t(y) * 1000 + size_t(x)) * size_t(bpp);
                colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        return colours.size();
    };
    // The left of the screen is empty; the column holds the parchment, the
    // logo, the fields and the buttons.
    EXPECT_LE(coloursIn(0, 150, 100, 700), 2u);
    EXPECT_GT(coloursIn(500, 970, 100, 700), 40u);
}

} // namespace
