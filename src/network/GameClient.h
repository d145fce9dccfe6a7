#pragma once

#include "network/SessionHandler.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {

class InboundGauge;

// The client side of the connection to the game server: handler of the
// sessions that carry the game protocol, keeper of the "ping" keep-alive and
// the road of every server message to the main thread.
class GameClient : public AmfSessionHandler, public std::enable_shared_from_this<GameClient> {
public:
    static constexpr int DefaultPingInterval = 30001;

    // pingInterval: the static data setting "pingTimeout" in milliseconds,
    // or DefaultPingInterval when the setting is absent.
    GameClient(const std::string& host, int pingInterval = DefaultPingInterval);
    ~GameClient() override;

    virtual void stop();
    virtual void sendAmf(const core::Amf& message) = 0;
    virtual bool isStarted() const = 0;
    // A ping got no answer for one whole interval.
    virtual void onTimeout() = 0;

    // Main thread, once the client exists.
    void startKeepAlive();
    // Network thread: every message from the server. Any message restarts
    // the keep-alive; one that decoded is handed to the main thread and
    // counts its encoded bytes against the connection's inbound gauge until
    // the main thread has processed it.
    void handleAmf_(const std::shared_ptr<core::Amf>& message, const std::error_condition& condition,
                    size_t bytes = 0);

    // What this connection has handed to the main thread and not yet had
    // processed; its sessions stop reading while it is over its limit.
    const std::shared_ptr<InboundGauge>& inboundGauge() const { return gauge_; }

    int pingInterval() const { return pingInterval_; }
    const std::string& host() const { return host_; }
    const std::string& platform() const { return platform_; }
    bool isKeepAliveOn() const { return keepAliveOn_.load(); }

    // Where the game connection's failures go on the main thread: the
    // connection keeper installs itself here. Without one the failure is
    // posted as Evt::NetworkError with "error_condition".
    using NetworkErrorHandler = std::function<void(const std::error_condition&)>;
    static void setNetworkErrorHandler(NetworkErrorHandler handler);

protected:
    // Posts the condition to the main thread's network error handler.
    void reportNetworkError(const std::error_condition& condition);
    // A handler for this client's sessions that forwards to the client while
    // it exists and drops the calls after, so a session that outlives its
    // client never calls into freed memory.
    std::shared_ptr<AmfSessionHandler> makeSessionLink();

private:
    struct KeepAlive;
    void armPing();

    std::shared_ptr<KeepAlive> keepAlive_;
    std::shared_ptr<InboundGauge> gauge_;
    std::atomic<bool> keepAliveOn_{false};
    int pingInterval_;
    std::string host_;
    std::string platform_;
};

// Posts Evt::NetworkError with network-error 6 (creating the TCP road
// failed).
void postNetworkFailure();

} // namespace Network
} // namespace Vesku
