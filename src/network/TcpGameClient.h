#pragma once

#include "network/GameClient.h"

#include <functional>
#include <mutex>

namespace Vesku {
namespace Network {

class TcpSession;

// The game client of the TCP road: one TcpSession.
class TcpGameClient : public GameClient {
public:
    // onStarted runs on the main thread once the session has started (the
    // enter path sends "enter" from it).
    TcpGameClient(const std::string& host, int port, std::function<void()> onStarted,
                  int pingInterval = DefaultPingInterval);
    ~TcpGameClient() override;

    // Makes the session on the network manager's TCP client and connects it
    // (resolution runs on the network thread; its failure is posted as
    // network-error 6).
    void connect();

    std::shared_ptr<TcpSession> session() const;
    int port() const { return port_; }

    void onSessionStarted(const std::shared_ptr<Session>& session, const std::error_condition& condition) override;
    void onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition) override;
    void onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                       const std::error_condition& condition) override;
    void stop() override;
    void sendAmf(const core::Amf& message) override;
    bool isStarted() const override { return started_.load(); }
    void onTimeout() override;

private:
    bool isOwnSession(const std::shared_ptr<Session>& session) const;

    // Read on the network thread while the main thread may release it.
    mutable std::mutex sessionMutex_;
    std::shared_ptr<TcpSession> session_;
    std::function<void()> onStarted_;
    int port_;
    std::atomic<bool> started_{true};
};

} // namespace Network
} // namespace Vesku
