#include "network/TcpGameClient.h"

#include "core/Amf.h"
#include "app/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/TcpClient.h"
#include "network/TcpSession.h"

namespace Vesku {
namespace Network {

TcpGameClient::TcpGameClient(const std::string& host, int port, std::function<void()> onStarted, int pingInterval)
    : GameClient(host, pingInterval), onStarted_(std::move(onStarted)), port_(port)
{
}

TcpGameClient::~TcpGameClient()
{
    if (started_.exchange(false)) {
        std::shared_ptr<TcpSession> session;
        {
            std::lock_guard<std::mutex> lock(sessionMutex_);
            session.swap(session_);
        }
        if (session)
            session->close();
    }
}

void TcpGameClient::connect()
{
    std::shared_ptr<AmfSessionHandler> link = makeSessionLink();
    const std::shared_ptr<TcpClient>& tcp = NetworkManager::instance().tcpClient();
    auto session = std::make_shared<TcpSession>(tcp, link.get());
    session->holdHandler(link);
    session->setInboundGauge(inboundGauge());
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        session_ = session;
    }
    tcp->connect(session, host(), port_, [](const std::error_condition&) { postNetworkFailure(); });
}

std::shared_ptr<TcpSession> TcpGameClient::session() const
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return session_;
}

bool TcpGameClient::isOwnSession(const std::shared_ptr<Session>& session) const
{
    std::lock_guard<std::mutex> lock(sessionMutex_);
    return session && session.get() == static_cast<Session*>(session_.get());
}

void TcpGameClient::onSessionStarted(const std::shared_ptr<Session>&, const std::error_condition& condition)
{
    if (condition)
        return;
    auto self = std::static_pointer_cast<TcpGameClient>(shared_from_this());
    Thread::Dispatcher::instance().post([self]() {
        if (self->onStarted_)
            self->onStarted_();
    });
}

void TcpGameClient::onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition)
{
    if (!started_.load() || !isOwnSession(session))
        return;
    reportNetworkError(condition);
}

void TcpGameClient::onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                                  const std::error_condition& condition)
{
    if (!started_.load() || !isOwnSession(session))
        return;
    handleAmf_(message, condition, session->deliveredBytes());
}

void TcpGameClient::stop()
{
    if (started_.exchange(false)) {
        std::shared_ptr<TcpSession> session;
        {
            std::lock_guard<std::mutex> lock(sessionMutex_);
            session.swap(session_);
        }
        if (session)
            session->close();
    }
    GameClient::stop();
}

void TcpGameClient::sendAmf(const core::Amf& message)
{
    if (!started_.load())
        return;
    std::shared_ptr<TcpSession> session = this->session();
    if (session)
        session->sendAmf(message);
}

void TcpGameClient::onTimeout()
{
    // The session stays open: the connection keeper decides what follows.
    onSessionError(session(), std::make_error_condition(std::errc::timed_out));
}

} // namespace Network
} // namespace Vesku
