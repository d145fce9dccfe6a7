#include "screens/login/AuthenticationPage.h"

#include "app/GuiScale.h"
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "engine/CCTextConversion.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "gui/text/GUIRichTextEdit.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Authentication {

namespace authpage_detail {


const char* const kYellowH34 = "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";
const char* const kYellowPressedH34 = "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_";
const char* const kGreenH34 = "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_";
const char* const kGreenPressedH34 = "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_";

Gui::Button::ClickableTilesetButtonPtr h34Button(const std::string& text, bool green, std::optional<int32_t> width,
                                                 std::function<void()> action)
{
    return makeTilesetTextButton(text, "static/data/font/normal.fnt", getNamedColor("title"),
                                 green ? kGreenH34 : kYellowH34, green ? kGreenPressedH34 : kYellowPressedH34,
                                 std::move(action), width);
}

std::function<void(bool)> showOrHide(const std::shared_ptr<GUIWidget>& widget)
{
    std::weak_ptr<GUIWidget> weak = widget;
    return [weak](bool shown) {
        if (auto w = weak.lock())
            w->setVisible(shown);
    };
}

} // namespace authpage_detail

std::shared_ptr<Frame> Frame::create(Detail::FrameBase* frameBase, const std::string& title)
{
    auto page = std::make_shared<Frame>(frameBase, title);
    page->setupWidgets();
    page->init_construct();
    return page;
}

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title)
    : PageBase(frameBase, title), adminAccessCode(LocalSettings::getAdminAccessCode())
{
}

Frame::~Frame()
{
    unsubscribeAll();
}

void Frame::setupWidgets()
{
    const int32_t spacing20 = scaledLength(20);
    setLayout(FrameLayout::Vertical, spacing20);
    setChildAlignment(0x11);
    const int32_t w = getInnerWidth();
    const int32_t fieldWidth = scaledLength(520);

    std::shared_ptr<GUIFrame> emailRow, passwordRow;
    createEmailRow(emailRow, emailEdit, w, fieldWidth, localizeText("e-mail"));
    createPasswordRow(passwordRow, passwordEdit, w, fieldWidth, localizeText("Ваш пароль"));
    // Return in the e-mail field only moves on; its release submits.
    emailEdit->nextField = passwordEdit;
    emailEdit->submitMode = 1;

    TextButtonPtr loginButton;
    makeYellowTextButtonH44(loginButton, scaledLength(480), localizeText("Войти в игру"),
                            "static/data/font/large.fnt");
    loginButton->setCallback([this] { submitLogin(); });

    retryFrame = GUIFrame::create();
    retryFrame->init_construct();
    retryFrame->setLayout(FrameLayout::Vertical, spacing20);
    retryFrame->setChildAlignment(3);
    retryFrame->setWidth(w);
    auto message = GUILabel::create(localizeText("Не получилось войти сохраненном аккаунтом. Проверьте соединение с "
                                                 "интернетом и попробуйте войти еще раз."),
                                    "static/data/font/large.fnt", retryFrame->getInnerWidth(), 1, false);
    message->setColor(getNamedColor("standart"));
    auto block = GUIFrame::create();
    block->init_construct();
    block->setLayout(FrameLayout::Vertical, scaledLength(100));
    block->setChildAlignment(3);
    block->setAutoHeight(true);
    block->setWidth(retryFrame->getInnerWidth());
    auto retryButton = authpage_detail::h34Button(localizeText("Попробовать войти еще раз"), true,
                                                  block->getInnerWidth(), [this] {
                                                      if (frameBase)
                                                          frameBase->tryAutoLogin(false);
                                                  });
    auto anewButton = authpage_detail::h34Button(localizeText("Авторизоваться заново"), false, std::nullopt, [this] {
        if (showLoginForm)
            return;
        showLoginForm = true;
        updateWidgets();
    });
    block->addWidget(anewButton, 0, 0.0f);
    block->addWidget(retryButton, 0, 0.0f);
    retryFrame->addWidget(block, 0, 0.0f);
    retryFrame->addWidget(message, 0, 0.0f);

    forgotPasswordFrame = GUIFrame::create();
    forgotPasswordFrame->init_construct();
    forgotPasswordFrame->setSize(w, 0);
    forgotPasswordFrame->setLayout(FrameLayout::Vertical, spacing20);
    forgotPasswordFrame->setChildAlignment(3);
    forgotPasswordFrame->setAutoHeight(true);
    forgotPasswordFrame->addWidget(
        authpage_detail::h34Button(localizeText("Забыли пароль?"), false, std::nullopt, [this] {
            if (frameBase)
                frameBase->showGetResetPage();
        }),
        0, 0.0f);

    filler = GUIFrame::create();
    filler->init_construct();
    separator = GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", w, false);

    ButtonsRow bottom;
    createButtonsRow(bottom, w,
                     RowButton{localizeText("Быстрый старт"),
                               [this] {
                                   if (frameBase)
                                       frameBase->showKindSelectForGuest();
                               },
                               true},
                     RowButton{localizeText("Новый аккаунт"),
                               [this] {
                                   if (frameBase)
                                       frameBase->showCreateAccountPage();
                               },
                               false});

    addWidget(bottom.row, 0, 0.0f);
    addWidget(separator, 0, 0.0f);
    addWidget(filler, 0, 0.0f);
    addWidget(forgotPasswordFrame, 0, 0.0f);
    addWidget(retryFrame, 0, 0.0f);
    addWidget(loginButton, 0, 0.0f);
    addWidget(passwordRow, 0, 0.0f);
    addWidget(emailRow, 0, 0.0f);

    std::weak_ptr<GUIFrame> weakRetry = retryFrame;
    retryWidgets = {authpage_detail::showOrHide(retryFrame),
                    [weakRetry](bool retry) {
                        if (auto frame = weakRetry.lock(); frame && retry)
                            frame->setHeight(remainingHeightInParent(frame));
                    },
                    [this](bool retry) { fitPage(retry); }};
    loginWidgets = {authpage_detail::showOrHide(bottom.row),     authpage_detail::showOrHide(separator),
                    authpage_detail::showOrHide(filler),         authpage_detail::showOrHide(forgotPasswordFrame),
                    authpage_detail::showOrHide(loginButton),    authpage_detail::showOrHide(passwordRow),
                    authpage_detail::showOrHide(emailRow)};

    setupAdminFrame();
    updateWidgets();
    Model::instance()->addListener(Evt::ReturnReleased, this);
}

void Frame::fitPage(bool retry)
{
    auto setSpacing = [this](int32_t spacing) {
        forgotPasswordFrame->setLayout(forgotPasswordFrame->getLayoutKind(), spacing);
        setLayout(getLayoutKind(), spacing);
    };
    auto refill = [this] { filler->setHeight(std::max(0, remainingHeightInParent(filler))); };
    setSpacing(scaledLength(20));
    if (!retry) {
        filler->setVisible(true);
        separator->setVisible(true);
    }
    refill();
    for (int step = 0; step < 4 && filler->getHeight() < 1; ++step) {
        switch (step) {
        case 0:
            separator->setVisible(false);
            break;
        case 1:
            setSpacing(scaledLength(10));
            break;
        case 2:
            setSpacing(scaledLength(2));
            break;
        default:
            filler->setVisible(false);
            continue;
        }
        refill();
    }
    refill();
}

void Frame::updateWidgets()
{
    setHidden(pageHidden);
    if (!retryFrame)
        return;
    const bool login = showLoginForm || !autoLoginMode;
    for (const auto& f : loginWidgets)
        f(login);
    for (const auto& f : retryWidgets)
        f(!login);
    const bool test = frameBase && frameBase->isShardTest();
    if (adminFrame)
        adminFrame->setVisible(test);
    if (testShardCheckbox)
        testShardCheckbox->setChecked(test);
}

void Frame::submitLogin()
{
    const std::string login = emailEdit ? cocos2d::wideToUtf8(emailEdit->getText()) : std::string();
    const std::string password = passwordEdit ? cocos2d::wideToUtf8(passwordEdit->getText()) : std::string();
    if (!adminAccessCode.empty() && login == adminAccessCode) {
        if (adminFrame)
            adminFrame->setVisible(!adminFrame->isVisible());
        if (emailEdit)
            emailEdit->setText(std::wstring());
        return;
    }
    if (frameBase)
        frameBase->actionLogin(login, password);
}

void Frame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::ReturnReleased && isVisible())
        submitLogin();
    GUIWidget::onEvent(code, sender, params);
}

void Frame::fitToPageArea()
{
    if (frameBase) {
        const cocos2d::CCSize size = frameBase->getPageAreaSize();
        setSize(int32_t(size.width), int32_t(size.height));
    }
    if (filler)
        filler->setHeight(std::max(0, remainingHeightInParent(filler)));
    if (adminFrame)
        adminFrame->setPosition(0, getInnerHeight(), 0x14);
}

} // namespace Authentication
} // namespace Page
} // namespace Login
} // namespace Modules
