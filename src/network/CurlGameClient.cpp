#include "network/CurlGameClient.h"

#include "core/Amf.h"
#include "network/AmfCurlSession.h"
#include "network/InboundGauge.h"
#include "network/NetworkManager.h"

namespace Vesku {
namespace Network {

CurlGameClient::CurlGameClient(const std::string& host, int pingInterval) : GameClient(host, pingInterval) {}

CurlGameClient::~CurlGameClient()
{
    if (started_.exchange(false)) {
        if (longPoll_)
            longPoll_->close();
        if (commands_)
            commands_->close();
    }
    longPoll_.reset();
    commands_.reset();
}

void CurlGameClient::open(const std::vector<std::string>& cookies)
{
    std::shared_ptr<AmfSessionHandler> link = makeSessionLink();
    const std::shared_ptr<CurlClient>& curl = NetworkManager::instance().curlClient();
    // The pointers are set before registration: the first callbacks compare
    // sessions against them.
    commands_ = AmfCurlSession::create(curl, host(), link.get(), cookies, true);
    commands_->holdHandler(link);
    longPoll_ = LuaSrvSession::create(curl, host(), link.get(), cookies);
    longPoll_->holdHandler(link);
}

void CurlGameClient::postLongPoll()
{
    std::vector<uint8_t> zero(1, 0);
    longPoll_->send(std::move(zero));
}

void CurlGameClient::onSessionFinished(const std::shared_ptr<Session>& session)
{
    if (!started_.load() || !longPoll_ || !commands_)
        return;
    if (session.get() == static_cast<Session*>(commands_.get())) {
        if (!longPollStarted_) {
            longPollStarted_ = true;
            postLongPoll();
        }
    } else if (session.get() == static_cast<Session*>(longPoll_.get())) {
        // The next poll waits while the main thread has too much of this
        // connection's traffic still to process.
        std::weak_ptr<GameClient> weak = weak_from_this();
        if (inboundGauge()->holdReading([weak]() {
                auto self = std::static_pointer_cast<CurlGameClient>(weak.lock());
                if (self && self->started_.load() && self->longPoll_)
                    self->postLongPoll();
            }))
            return;
        postLongPoll();
    }
}

void CurlGameClient::onSessionError(const std::shared_ptr<Session>&, const std::error_condition& condition)
{
    if (!started_.load())
        return;
    reportNetworkError(condition);
}

void CurlGameClient::onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                                   const std::error_condition& condition)
{
    if (!started_.load() || !longPoll_ || session.get() != static_cast<Session*>(longPoll_.get()))
        return;
    handleAmf_(message, condition, session->deliveredBytes());
}

void CurlGameClient::stop()
{
    if (started_.exchange(false)) {
        if (longPoll_)
            longPoll_->close();
        if (commands_)
            commands_->close();
    }
    GameClient::stop();
}

void CurlGameClient::sendAmf(const core::Amf& message)
{
    // After a stop the command session is closed; a request on it would
    // still go out.
    if (started_.load() && commands_)
        commands_->sendAmf(message);
}

void CurlGameClient::onTimeout()
{
    onSessionError(commands_, std::make_error_condition(std::errc::timed_out));
}

} // namespace Network
} // namespace Vesku
