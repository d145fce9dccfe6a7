#include "screens/login/LoginFrame.h"

#include "app/Locale.h"
#include "core/HtmlColor.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/World.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISimpleGear.h"
#include "gui/windows/GUIAlert.h"
#include "gui/windows/GUIWebView.h"
#include "gui/windows/GUIWebWindow.h"
#include "network/LoginEvents.h"
#include "network/ShardList.h"
#include "platform/WebPage.h"
#include "screens/login/AuthenticationPage.h"
#include "screens/login/ConfirmResetPage.h"
#include "screens/login/GetResetPage.h"
#include "screens/login/GuestPage.h"
#include "screens/login/LoadingPage.h"
#include "screens/login/ManagePage.h"
#include "screens/login/MergePage.h"
#include "screens/login/PendingCalls.h"
#include "screens/login/UsersListPanel.h"
#include "screens/login/UsersPage.h"
#include "screens/main/MainGUI.h"

#include <system_error>

namespace Modules {
namespace Login {

namespace loginframe_detail {

const Evt kFrameEvents[] = {Evt::LoginActionLogin, Evt::LoginActionEnter, Evt::LoginActionNoAdditionalData,
                            Evt::NetworkError, Evt::LoadFailed};

std::string namedColourHash(const char* name)
{
    const cocos2d::ccColor3B c = getNamedColor(name);
    return colorToHashString(int32_t((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b)));
}

} // namespace loginframe_detail

std::shared_ptr<Frame> Frame::create(bool guestRegistration)
{
    auto frame = std::make_shared<Frame>(guestRegistration);
    for (Evt code : loginframe_detail::kFrameEvents)
        Model::instance()->addListener(code, frame.get());
    frame->init_construct();
    return frame;
}

Frame::Frame(bool guestRegistration) : guestRegistrationRequested_(guestRegistration)
{
    setShardCode(Vesku::Shard::Default::instance().defaultCode);
}

Frame::~Frame()
{
    unsubscribeAll();
}

bool Frame::testShardList()
{
    return Vesku::Shard::Default::testListSelected;
}

void Frame::setTestShardList(bool enabled)
{
    if (Vesku::Shard::Default::testListSelected == enabled)
        return;
    Vesku::Shard::Default::testListSelected = enabled;
    Vesku::Shard::Default::reset();
}

bool Frame::isShardTest() const
{
    return testShardList();
}

bool Frame::isRussianLanguage() const
{
    return getClientLanguage() == "ru";
}

cocos2d::CCSize Frame::getPageAreaSize() const
{
    if (!pageContainer)
        return cocos2d::CCSize();
    return cocos2d::CCSize(float(pageContainer->getInnerWidth()), float(pageContainer->getInnerHeight()));
}

void Frame::clientUpdate(float dt)
{
    runPendingCalls();
    GUIFrame::clientUpdate(dt);
}

void Frame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    bool handled = true;
    switch (code) {
    case Evt::NetworkError:
        onNetworkError(params);
        break;
    case Evt::LoginActionLogin:
        onLoginReply(params);
        break;
    case Evt::LoginActionEnter:
        onEnterReply(params);
        break;
    case Evt::LoginActionNoAdditionalData:
        onNoDataReply(params);
        break;
    case Evt::LoadFailed:
        onLoadFailed(params);
        break;
    default:
        handled = false;
        break;
    }
    if (handled)
        finishRequest();
    GUIFrame::onEvent(code, sender, params);
}

void Frame::finishRequest()
{
    setTouchEnabled(true);
    if (busyIndicator)
        busyIndicator->setVisible(false);
}

void Frame::openAlert(const std::string& title, const std::string& text)
{
    if (const auto& gui = World::instance().getMainGui())
        gui->showAlert(title, text, {}, false, false, nullptr);
}

void Frame::updateAuthenticationPage(bool clearHidden)
{
    if (!authenticationPage)
        return;
    if (clearHidden)
        authenticationPage->pageHidden = false;
    authenticationPage->updateWidgets();
}

void Frame::onNetworkError(const EventParams& params)
{
    const std::error_condition condition = getAnyValue<std::error_condition>(params, "error_condition", {});
    // The message and the category name come from the network layer and may
    // carry peer text: they show as written.
    const std::string text = localizeText("Описание ошибки") + ": " + escapeMarkup(condition.message()) + "\n" +
                             localizeText("Код ошибки") + ": " +
                             escapeMarkup("(" + std::string(condition.category().name()) + ", " +
                                          std::to_string(condition.value()) + ")");
    openAlert(localizeText("Ошибка соединения"), text);
    if (!authenticationPage)
        return;
    if (authenticationPage->showLoginForm) {
        authenticationPage->showLoginForm = false;
        authenticationPage->updateWidgets();
    }
    updateAuthenticationPage(true);
}

void Frame::onLoginReply(const EventParams& params)
{
    const auto event = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionLogin>>(params, "event", nullptr);
    updateAuthenticationPage(true);
    if (!event)
        return;
    if (!event->status) {
        showServerError(event->error);
        return;
    }
    if (!pages_.empty() && managePage && pages_.back() == std::static_pointer_cast<Page::PageBase>(managePage)) {
        prepareMerge(*event);
        return;
    }
    if (authenticationPage && !authenticationPage->showLoginForm) {
        authenticationPage->showLoginForm = true;
        authenticationPage->updateWidgets();
    }
    if (event->users) {
        account_.email = event->email;
        account_.mergeCookies(event->cookies);
        account_.userAmfLongMap = *event->users;
        if (!event->users->empty()) {
            bool guest = false;
            for (const auto& entry : *event->users) {
                if (entry.second.record["flags"].toInt() & 128) {
                    guest = true;
                    break;
                }
            }
            if (guest) {
                if (!account_.guestShardCode)
                    account_.guestShardCode = Vesku::Shard::Default::instance().defaultCode;
                showGuestPage();
            } else {
                account_.guestShardCode.reset();
                showUsersPage();
            }
        } else {
            showUsersPage();
            showKindSelectPage();
        }
    } else {
        showUsersPage();
        showKindSelectPage();
    }
    saveAuthentication();
}

void Frame::prepareMerge(const Vesku::Login::Event::ActionLogin& reply)
{
    if (!mergePage)
        return;
    const std::string green = loginframe_detail::namedColourHash("green");
    const std::string red = loginframe_detail::namedColourHash("red");
    const std::string description =
        safeFormat(localizeText("Все персонажи с аккаунта %s будут перенесены на аккаунт %s."),
                   Page::Users::fontColorMarkup(green, reply.email),
                   Page::Users::fontColorMarkup(green, account_.email)) +
        "<br>" +
        Page::Users::fontColorMarkup(red, safeFormat(localizeText("Аккаунт %s будет удалён."), reply.email));
    const std::map<int64_t, Vesku::Login::User> none;
    mergePage->prepare(reply.email, mergePassword_, description, reply.users ? *reply.users : none);
    showMergePage();
}

void Frame::onNoDataReply(const EventParams& params)
{
    const auto event =
        getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionNoAdditionalData>>(params, "event", nullptr);
    if (!event)
        return;
    if (!event->status) {
        showServerError(event->error);
        return;
    }
    if (pages_.empty())
        return;
    const std::shared_ptr<Page::PageBase> top = pages_.back();
    const auto& gui = World::instance().getMainGui();
    auto alertWithButton = [&gui](const std::string& text, const std::string& button) {
        if (!gui)
            return;
        GUIAlertButtons buttons;
        appendAlertButton(buttons, GUIAlertButtonWithTag(button, "Green", 0, std::nullopt));
        gui->showAlert(localizeText("Информациия"), text, buttons, false, false, nullptr);
    };
    if (getResetPage && top == std::static_pointer_cast<Page::PageBase>(getResetPage)) {
        const std::string typed = getResetPage->typedEmail();
        showConfirmResetPage();
        alertWithButton(
            safeFormat(localizeText("На почтовый ящик %s выслано письмо с дальнейшими инструкциями"),
                       escapeMarkup(typed)),
            localizeText("Ввести код"));
    } else if (confirmResetPage && top == std::static_pointer_cast<Page::PageBase>(confirmResetPage)) {
        showAuthenticationPage(false);
        alertWithButton(localizeText("Вы успешно сменили пароль доступа в игру."), localizeText("OK"));
    } else if (managePage && top == std::static_pointer_cast<Page::PageBase>(managePage)) {
        goBack();
        alertWithButton(localizeText("Вы успешно сменили пароль доступа в игру."), localizeText("OK"));
    }
}

bool Frame::goBack()
{
    if (pages_.empty())
        return false;
    const std::shared_ptr<Page::PageBase> top = pages_.back();
    if ((authenticationPage && top == std::static_pointer_cast<Page::PageBase>(authenticationPage)) ||
        (usersPage && top == std::static_pointer_cast<Page::PageBase>(usersPage)) ||
        (guestPage && top == std::static_pointer_cast<Page::PageBase>(guestPage)))
        return false;
    if (loadingPage && top == std::static_pointer_cast<Page::PageBase>(loadingPage))
        return true;
    if (pages_.size() <= 1)
        return false;
    top->setVisible(false);
    pages_.pop_back();
    pages_.back()->setVisible(true);
    updatePageTitle();
    return true;
}

void Frame::showServerError(const std::optional<std::string>& error)
{
    if (webWindow) {
        webWindow->close();
        if (const auto& view = webWindow->getWebView())
            view->setCallback(nullptr);
    }
    account_.guestShardCode.reset();
    // The account script's text shows as written: no element of it becomes a
    // link or a widget.
    openAlert(localizeText("Ошибка сервера"), error ? escapeMarkup(*error) : localizeText("Ошибка сервера"));
}

void Frame::openUrl(const std::string& url)
{
    platform::openWebPage(url);
}

void Frame::pushPage(const std::shared_ptr<Page::PageBase>& page)
{
    if (!page)
        return;
    if (!pages_.empty() && pages_.back() == page)
        return;
    if (!pages_.empty())
        pages_.back()->setVisible(false);
    page->setVisible(true);
    page->setTouchEnabled(true);
    pages_.push_back(page);
    updatePageTitle();
}

void Frame::updatePageTitle()
{
    if (pageTitleLabel && !pages_.empty())
        pageTitleLabel->setText(pages_.back()->title);
}

} // namespace Login
} // namespace Modules
