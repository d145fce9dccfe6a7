#include "network/GameClient.h"

#include "core/Amf.h"
#include "app/Dispatcher.h"
#include "network/InboundGauge.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"
#include "network/ServerMessage.h"
#include "network/Session.h"

#include <boost/asio.hpp>

#include <mutex>

namespace Vesku {
namespace Network {

// The keep-alive clock; used on the network thread only, and kept alive by
// its own waits so that a client dropped on the main thread never frees a
// timer the network thread still uses.
struct GameClient::KeepAlive {
    explicit KeepAlive(const std::shared_ptr<boost::asio::io_context>& io) : io(io), timer(*io) {}
    // The loop outlives the timer even when the client is released late.
    std::shared_ptr<boost::asio::io_context> io;
    boost::asio::steady_timer timer;
    bool pingSent = false;
};

namespace gameclient_detail {

std::mutex& errorHandlerMutex()
{
    static std::mutex m;
    return m;
}

GameClient::NetworkErrorHandler& errorHandler()
{
    static GameClient::NetworkErrorHandler handler;
    return handler;
}

class SessionLink : public AmfSessionHandler {
public:
    explicit SessionLink(const std::weak_ptr<GameClient>& client) : client_(client) {}

    void onSessionStarted(const std::shared_ptr<Session>& s, const std::error_condition& c) override
    {
        if (auto client = client_.lock())
            client->onSessionStarted(s, c);
    }
    void onSessionFinished(const std::shared_ptr<Session>& s) override
    {
        if (auto client = client_.lock())
            client->onSessionFinished(s);
    }
    void onSessionError(const std::shared_ptr<Session>& s, const std::error_condition& c) override
    {
        if (auto client = client_.lock())
            client->onSessionError(s, c);
    }
    void onAmfReceived(const std::shared_ptr<core::Amf>& m, const std::shared_ptr<Session>& s,
                       const std::error_condition& c) override
    {
        if (auto client = client_.lock())
            client->onAmfReceived(m, s, c);
    }

private:
    std::weak_ptr<GameClient> client_;
};

} // namespace gameclient_detail

GameClient::GameClient(const std::string& host, int pingInterval)
    : keepAlive_(std::make_shared<KeepAlive>(NetworkManager::instance().ioContext())),
      gauge_(std::make_shared<InboundGauge>()),
      // A zero or negative setting would ping without pause.
      pingInterval_(pingInterval > 0 ? pingInterval : DefaultPingInterval),
      host_(host),
      platform_("osx")
{
}

GameClient::~GameClient()
{
    keepAliveOn_.store(false);
    if (!NetworkManager::exists())
        return;
    std::shared_ptr<KeepAlive> keepAlive = keepAlive_;
    NetworkManager::instance().post([keepAlive]() { keepAlive->timer.cancel(); });
}

void GameClient::setNetworkErrorHandler(NetworkErrorHandler handler)
{
    std::lock_guard<std::mutex> lock(gameclient_detail::errorHandlerMutex());
    gameclient_detail::errorHandler() = std::move(handler);
}

void GameClient::reportNetworkError(const std::error_condition& condition)
{
    std::string host = host_;
    Thread::Dispatcher::instance().post([condition, host]() {
        NetworkErrorHandler handler;
        {
            std::lock_guard<std::mutex> lock(gameclient_detail::errorHandlerMutex());
            handler = gameclient_detail::errorHandler();
        }
        if (handler)
            handler(condition);
        else
            postNetworkError(condition);
    });
}

std::shared_ptr<AmfSessionHandler> GameClient::makeSessionLink()
{
    return std::make_shared<gameclient_detail::SessionLink>(weak_from_this());
}

void GameClient::startKeepAlive()
{
    keepAliveOn_.store(true);
    std::weak_ptr<GameClient> weak = weak_from_this();
    NetworkManager::instance().post([weak]() {
        auto self = weak.lock();
        if (!self || !self->keepAliveOn_.load())
            return;
        self->keepAlive_->timer.expires_after(std::chrono::milliseconds(self->pingInterval_));
        self->armPing();
    });
}

void GameClient::armPing()
{
    std::weak_ptr<GameClient> weak = weak_from_this();
    std::shared_ptr<KeepAlive> keepAlive = keepAlive_;
    keepAlive->timer.async_wait([weak, keepAlive](const boost::system::error_code& ec) {
        if (ec)
            return;
        auto self = weak.lock();
        if (!self || !self->keepAliveOn_.load())
            return;
        // A message that arrived just as the wait completed moved the expiry
        // on; the wait then goes on instead of counting as silence.
        if (keepAlive->timer.expiry() > std::chrono::steady_clock::now()) {
            self->armPing();
            return;
        }
        // While this side holds reading back, the quiet is its own doing:
        // the server's messages wait in the socket, not lost.
        if (self->gauge_->isHolding()) {
            keepAlive->timer.expires_after(std::chrono::milliseconds(self->pingInterval_));
            self->armPing();
            return;
        }
        if (keepAlive->pingSent) {
            self->onTimeout();
            return;
        }
        core::Amf ping;
        ping["xxx"] = self->platform_;
        ping["cmd"] = "ping";
        self->sendAmf(ping);
        keepAlive->pingSent = true;
        keepAlive->timer.expires_after(std::chrono::milliseconds(self->pingInterval_));
        self->armPing();
    });
}

void GameClient::handleAmf_(const std::shared_ptr<core::Amf>& message, const std::error_condition& condition,
                            size_t bytes)
{
    auto& timer = keepAlive_->timer;
    auto interval = std::chrono::milliseconds(pingInterval_);
    if (keepAliveOn_.load()) {
        if (timer.expires_after(interval) > 0)
            armPing();
        keepAlive_->pingSent = false;
    } else {
        timer.expires_after(interval);
    }
    if (condition)
        return;
    std::shared_ptr<core::Amf> shared = message;
    std::shared_ptr<InboundGauge> gauge = gauge_;
    const uint64_t charge = InboundGauge::chargeFor(bytes);
    gauge->charge(charge);
    Thread::Dispatcher::instance().post([shared, gauge, charge]() {
        processServerMessage(shared);
        gauge->release(charge);
    });
}

void GameClient::stop()
{
    if (!keepAliveOn_.exchange(false))
        return;
    std::shared_ptr<KeepAlive> keepAlive = keepAlive_;
    NetworkManager::instance().post([keepAlive]() { keepAlive->timer.cancel(); });
}

void postNetworkFailure()
{
    postNetworkError(makeNetworkError(HandlerException));
}

} // namespace Network
} // namespace Vesku
