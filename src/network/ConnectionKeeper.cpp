#include "network/ConnectionKeeper.h"

#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "app/Logger.h"
#include "core/Amf.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "data/World.h"
#include "app/Dispatcher.h"
#include "network/LoginEvents.h"
#include "network/NetworkAlert.h"
#include "network/ScriptClient.h"
#include "network/VeskuServer.h"
#include "protocol/SmallReplies.h"

#include <memory>

namespace connectionkeeper_detail {

// The configuration version: the query part of the enter record's
// "config" location.
std::string configVersion(const std::string& config)
{
    const size_t q = config.find('?');
    return q == std::string::npos ? std::string() : config.substr(q + 1);
}

// What the main window does on "Применить" of the leave confirmation: the
// world's session tear-down, installed by the world.
std::function<void()>& resetSessionAction()
{
    static std::function<void()> action;
    return action;
}

} // namespace connectionkeeper_detail

void ConnectionKeeper::setReturnToLogin(std::function<void()> action)
{
    connectionkeeper_detail::resetSessionAction() = std::move(action);
}

void ConnectionKeeper::returnToLogin()
{
    if (auto& action = connectionkeeper_detail::resetSessionAction())
        action();
}

ConnectionKeeper::ConnectionKeeper()
{
    Model* model = Model::instance();
    model->addListener(Evt::LoginActionEnter, this);
    model->addListener(Evt::NewLogin, this);
    model->addListener(Evt::EnterReply, this);
    model->addListener(Evt::NetworkError, this);
}

ConnectionKeeper::~ConnectionKeeper() = default;

void ConnectionKeeper::onNetworkError(const std::error_condition& condition)
{
    if (state != InGame && state != LoggingInAgain)
        return;
    if (LocalSettings::getUseHttp()) {
        httpFallbackActive = false;
        showNetworkError(condition);
        return;
    }
    if (LocalSettings::isTcpTemporarilyDisabled() && !httpFallbackActive) {
        httpFallbackActive = false;
        showNetworkError(condition);
        return;
    }
    if (state != LoggingInAgain) {
        httpFallbackActive = false;
        showNetworkError(condition);
        return;
    }
    if (!httpFallbackActive) {
        httpFallbackActive = true;
        LocalSettings::markTcpTemporarilyDisabled(true);
        VeskuServer::instance().reset(1);
        relogin();
        return;
    }
    httpFallbackActive = false;
    LocalSettings::markTcpTemporarilyDisabled(false);
    showNetworkError(condition);
}

void ConnectionKeeper::onConnected()
{
    markConnected();
    entering = true;
}

void ConnectionKeeper::markConnected()
{
    httpFallbackActive = false;
    if (state == LoggingInAgain)
        Model::instance()->queueEvent(Evt::ConnectionRestored);
    state = InGame;
}

void ConnectionKeeper::relogin()
{
    if (state == Idle)
        return;
    VeskuServer::instance();
    auto& client = Vesku::Network::Logic::ScriptClient::instance();
    client.enter(client.cookies(), client.characterUid(), client.shardCode());
    state = LoggingInAgain;
    entering = false;
    Vesku::Network::showBusyOverlay(localizeText("Авторизация"));
}

void ConnectionKeeper::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    switch (code) {
    case Evt::NetworkError:
        onNetworkError(getAnyValue<std::error_condition>(params, "error_condition", std::error_condition()));
        return;
    case Evt::NewLogin:
        if (state == InGame) {
            state = LoggedInElsewhere;
            showReconnect(makeReconnectMessage("\n" + localizeText("Описание ошибки") + ": " +
                                               localizeText("Вход персонажем с другого компьютера")));
        }
        return;
    case Evt::EnterReply: {
        auto reply = getAnyValue<std::shared_ptr<EnterReply>>(params, "event", nullptr);
        if (!reply)
            return;
        const bool awaited = entering;
        entering = false;
        if (reply->replyStatus() || reply->guestExceeded())
            markConnected();
        else if (awaited)
            showReconnect(localizeText("Не удалось авторизоваться"));
        // A failed reply that no entry of this keeper awaits (a keeper still
        // idle, or one whose entry was answered) changes nothing.
        return;
    }
    case Evt::LoginActionEnter: {
        auto event = getAnyValue<std::shared_ptr<Vesku::Login::Event::ActionEnter>>(params, "event", nullptr);
        if (!event)
            return;
        const bool reconnecting = state == LoggedInElsewhere || state == LoggingInAgain;
        if (!event->status()) {
            if (reconnecting)
                showReconnect(localizeText("Не удалось авторизоваться"));
            return;
        }
        const std::string version = connectionkeeper_detail::configVersion(event->config());
        if (reconnecting) {
            if (m_oldConfigVersionOptional && *m_oldConfigVersionOptional != version) {
                showRelogin();
                if (Vesku::Log::Logger::instance().isEnabled()) {
                    const std::string old =
                        m_oldConfigVersionOptional->empty() ? "<none>" : *m_oldConfigVersionOptional;
                    Vesku::Log::write(0, "ConnectionKeeper RELOGIN",
                                      old + " <- m_oldConfigVersionOptional\n" + version + " <- newConfigVersion");
                }
                Vesku::Network::hideBusyOverlay();
                return;
            }
            onConnected();
            Vesku::Network::hideBusyOverlay();
            VeskuServer::instance().enter();
        }
        m_oldConfigVersionOptional = version;
        return;
    }
    default:
        return;
    }
}

std::string makeReconnectMessage(const std::string& detail)
{
    return localizeText("Потеряно соединение с сервером. Нажмите восстановить.") + detail;
}

void ConnectionKeeper::showNetworkError(const std::error_condition& condition)
{
    // The system's texts are shown as written: the code's parentheses would
    // otherwise read as a smiley and vanish.
    const std::string detail = "\n" + localizeText("Описание ошибки") + ": " + escapeMarkup(condition.message()) +
                               "\n" + localizeText("Код ошибки") + ": " +
                               escapeMarkup("(" + std::string(condition.category().name()) + ", " +
                                            std::to_string(condition.value()) + ")");
    showReconnect(makeReconnectMessage(detail));
}

void ConnectionKeeper::showReconnect(const std::string& text)
{
    hideKeyboard();
    VeskuServer::instance().reset(1);
    Vesku::Network::NetworkAlert alert;
    alert.title = localizeText("Информация");
    alert.text = text;
    alert.keep = true;
    Vesku::Network::NetworkAlert::Button restore;
    restore.text = localizeText("Восстановить");
    restore.style = "Green";
    // The main window's alert action -66 leaves a fight screen first, then
    // asks the keeper for the log-in again.
    restore.tag = -66;
    std::weak_ptr<ConnectionKeeper*> weak = self_;
    alert.buttons.push_back(restore);
    alert.onClose = [weak, text]() {
        if (weak.expired())
            return;
        Vesku::Network::NetworkAlert confirm;
        confirm.title = localizeText("Внимание");
        confirm.text = localizeText("Вы уверены, что хотите перейти к экрану входа в игру?");
        confirm.keep = true;
        Vesku::Network::NetworkAlert::Button apply;
        apply.text = localizeText("Применить");
        apply.style = "Red";
        apply.action = []() {
            Vesku::Thread::Dispatcher::instance().enqueue([]() {
                if (auto& action = connectionkeeper_detail::resetSessionAction())
                    action();
            });
        };
        Vesku::Network::NetworkAlert::Button cancel;
        cancel.text = localizeText("Отменить");
        cancel.style = "Green";
        cancel.action = [weak, text]() {
            Vesku::Thread::Dispatcher::instance().enqueue([weak, text]() {
                if (auto keeper = weak.lock())
                    (*keeper)->showReconnect(text);
            });
        };
        confirm.buttons = {apply, cancel};
        Vesku::Network::raiseAlert(confirm);
    };
    alertShown = true;
    Vesku::Network::raiseAlert(alert);
}

void ConnectionKeeper::showRelogin()
{
    Vesku::Network::NetworkAlert alert;
    alert.title = localizeText("Информация");
    alert.text = localizeText("Обновились данные игры. Необходимо заново войти.\n<font color=#0xB10000>При отмене "
                              "стабильность игры не гарантируется.</font>");
    alert.keep = true;
    alert.onClose = []() {
        if (auto& action = connectionkeeper_detail::resetSessionAction())
            action();
    };
    Vesku::Network::NetworkAlert::Button again;
    again.text = localizeText("Заново войти в игру");
    again.style = "Green";
    // The main window's alert action -151 decides what follows: a client a
    // launcher started for one account ends, any other returns to log-in.
    again.action = []() {
        VeskuServer::instance().reset(2);
        Vesku::Network::reLogin();
    };
    Vesku::Network::NetworkAlert::Button cancel;
    cancel.text = localizeText("Отмена");
    cancel.style = "Red";
    alert.buttons = {again, cancel};
    alertShown = true;
    Vesku::Network::raiseAlert(alert);
}
