#include "screens/login/LoginFrame.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/World.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIWebWindow.h"
#include "network/CommandLineValues.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/PageHelpers.h"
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
#include "screens/main/MainGUI.h"

namespace Modules {
namespace Login {

namespace loginlayout_detail {


// The portal web window of the login screen; it opens and closes as the
// toolkit's web window does.
class WebWindow : public GUIWebWindow {
public:
    explicit WebWindow(const std::string& title) : GUIWebWindow(title) {}
    ~WebWindow() override = default;
    void onOpen() override { GUIWebWindow::onOpen(); }
    void onClose() override { GUIWebWindow::onClose(); }
};

} // namespace loginlayout_detail

template <class PageClass>
void Frame::addPage(std::shared_ptr<PageClass>& member, const std::string& title)
{
    if constexpr (std::is_same_v<PageClass, Page::Authentication::Frame> ||
                  std::is_same_v<PageClass, Page::Loading::Frame>) {
        member = PageClass::create(this, localizeText(title));
    } else {
        member = std::make_shared<PageClass>(this, localizeText(title));
        member->init_construct();
    }
    member->setVisible(false);
    pageContainer->addWidget(member, 0, 0.0f);
}

std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>
Frame::createInfoButton(int32_t width, const std::string& text, const std::string& path, const std::string& tileset,
                        bool flag)
{
    std::weak_ptr<Frame> weak = std::static_pointer_cast<Frame>(selfFramePtr());
    const std::string where = path;
    auto button = Gui::Default::Button::Detail::ButtonWithTextImplFrame::create(
        text, "static/data/font/login_small.fnt", getNamedColor("sandyBrown"), tileset, width,
        Page::scaledLength(20), Page::scaledLength(20), [weak, where, flag] {
            if (auto frame = weak.lock())
                frame->openInfoPage(where, flag);
        });
    button->setLayout(FrameLayout::Vertical, 0);
    button->setChildAlignment(3);
    button->setAutoWidth(false);
    button->setAutoHeight(false);
    button->setWidth(width);
    return button;
}

void Frame::setupWidgets()
{
    if (guiScale <= 0.0f)
        computeGuiScale();
    const auto& gui = World::instance().getMainGui();
    const int32_t screenW = gui ? gui->getWidth() : getWidth();
    const int32_t screenH = gui ? gui->getHeight() : getHeight();

    // 1. The controller: the whole screen, the column at its right edge.
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(0x28);
    setSize(screenW, screenH);
    setPadding(0, int32_t(0.05 * screenH), int32_t(0.025 * screenW), int32_t(0.05 * screenH));

    // 2. The column.
    mainColumn = GUIFrame::create();
    mainColumn->init_construct();
    mainColumn->setLayout(FrameLayout::Vertical, 0);
    mainColumn->setChildAlignment(0x11);
    mainColumn->setAutoWidth(true);
    mainColumn->setHeight(getInnerHeight());

    // 3. The panel, as wide as its frame picture.
    backWindow = GUIFrame::create();
    backWindow->init_construct();
    backWindow->setLayout(FrameLayout::Vertical, 0);
    backWindow->setChildAlignment(0x14);
    if (auto tileset = createNineSliceTileset(0, "static/data/gui/login/back_window_", 8)) {
        backWindow->setWidth(tileset->getMinWidth());
        backWindow->attachNode(tileset);
    }

    // 4-8. Logo and title.
    auto logoColumn = GUIFrame::create();
    logoColumn->init_construct();
    logoColumn->setLayout(FrameLayout::Vertical, -Page::scaledLength(16));
    logoColumn->setChildAlignment(0x11);
    logoColumn->setAutoHeight(true);
    logoColumn->setWidth(backWindow->getInnerWidth());
    auto logoRow = GUIFrame::create();
    logoRow->init_construct();
    logoRow->setLayout(FrameLayout::Horizontal, Page::scaledLength(10));
    logoRow->setChildAlignment(6);
    logoRow->setAutoWidth(true);
    logoRow->setAutoHeight(true);
    logoRow->setPadding(0, 0, 0, -Page::scaledLength(10));
    auto logo = GUISprite::create("static/data/gui/login/logo.png");
    logo->setScale(1.56f * guiScale);
    auto logoText = GUILazySprite::create("static/data/login/logo_text.png", 0.0f);
    logoText->setScale(1.56f * guiScale);
    logoRow->addWidget(logo, 0, 0.0f);
    logoRow->addWidget(logoText, 0, 0.0f);
    pageTitleLabel = GUILabel::create(" ", "static/data/font/login_normal.fnt", 0, 0, false);
    pageTitleLabel->setColor(getNamedColor("sandyBrown"));
    logoColumn->addWidget(pageTitleLabel, 0, 0.0f);
    logoColumn->addWidget(logoRow, 0, 0.0f);

    // 9-10. The page area under the logo.
    pageContainer = GUIFrame::create();
    pageContainer->init_construct();
    pageContainer->setLayout(FrameLayout::Vertical, 0);
    pageContainer->setChildAlignment(0x14);
    pageContainer->setPadding(Page::scaledLength(100), Page::scaledLength(100),
                              Page::scaledLength(100), Page::scaledLength(50));
    backWindow->addWidget(pageContainer, 0, 0.0f);
    backWindow->addWidget(logoColumn, 0, 0.0f);

    // 11-13. The info row under the panel, the gear.
    infoButtonsRow = GUIFrame::create();
    infoButtonsRow->init_construct();
    infoButtonsRow->setLayout(FrameLayout::Horizontal, 0);
    infoButtonsRow->setChildAlignment(0x14);
    infoButtonsRow->setPadding(0, 0, 0, -Page::scaledLength(40));
    infoButtonsRow->setAutoWidth(true);
    infoButtonsRow->setAutoHeight(true);
    busyIndicator = GUISimpleGear::create();
    busyIndicator->setIgnoredByLayout(true);
    busyIndicator->setVisible(false);
    mainColumn->addWidget(infoButtonsRow, 0, 0.0f);
    mainColumn->addWidget(backWindow, 0, 0.0f);
    mainColumn->addWidget(busyIndicator, 0, 0.0f);

    // 14. The info buttons, unless a launcher started the client.
    infoButtons.clear();
    if (commandLineGameDomain.empty() || commandLineUser.empty()) {
        static const struct {
            const char* caption;
            const char* path;
            const char* tileset;
        } rows[] = {
            {"Новости", "/home/news/", "static/data/gui/tilesets/login/button_bottom_left_"},
            {"Форум", "/forum/vesku/", "static/data/gui/tilesets/login/button_bottom_center_"},
            {"Об игре", "/about/description/", "static/data/gui/tilesets/login/button_bottom_right_"},
        };
        for (const auto& r : rows)
            infoButtons.push_back(createInfoButton(Page::scaledLength(200), localizeText(r.caption), r.path,
                                                   r.tileset, true));
        for (const auto& b : infoButtons) {
            b->setChildAlignment(0x11);
            b->setPadding(0, 0, 0, Page::scaledLength(20));
            infoButtonsRow->addWidget(b, 0, 0.0f);
        }
    }

    // 15-16. The gear in the panel's middle; the page area takes the rest.
    busyIndicator->setPosition(backWindow->getWidth() / 2, mainColumn->getHeight() / 2, 3);
    backWindow->setHeight(remainingHeightInParent(backWindow));
    fillRemainingSpace(pageContainer);

    // 17-18. The portal window, closed, above everything else.
    auto portal = std::make_shared<loginlayout_detail::WebWindow>(localizeText("Портал"));
    portal->init_construct();
    webWindow = portal;
    webWindow->setIgnoredByLayout(true);
    webWindow->close();
    addWidget(mainColumn, 0, 0.0f);
    addWidget(webWindow, 0, 999.0f);

    // 19. The pages, each sized to the final page area.
    addPage(loadingPage, "Загрузка");
    addPage(authenticationPage, "Авторизация");
    addPage(usersPage, "Войдите одним из своих персонажей:");
    addPage(kindSelectPage, "Выберите фракцию и пол");
    addPage(createUserPage, "Новый персонаж");
    addPage(createAccountPage, "Новый аккаунт");
    addPage(guestPage, "Управление персонажем");
    addPage(guestRegistrationPage, "Новый аккаунт");
    addPage(shardsPage, "Выберите сервер");
    addPage(getResetPage, "Восстановление пароля");
    addPage(confirmResetPage, "Смена пароля");
    addPage(managePage, "Управление аккаунтом");
    addPage(gameSettingsPage, "Настройки игры");
    addPage(mergePage, "Объединение аккаунтов");

    // 20. The first page comes from the automatic login.
    autoLoginPending_ = true;
    tryAutoLogin(true);
}

} // namespace Login
} // namespace Modules
