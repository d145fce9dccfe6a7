#pragma once

#include "network/GameClient.h"

#include <string>
#include <vector>

namespace Vesku {
namespace Network {

class AmfCurlSession;
class LuaSrvSession;

// The game client of the HTTP(S) road: commands are POSTs on one session;
// every server message, replies included, comes back on a long poll that
// is kept permanently waiting on a second session.
class CurlGameClient : public GameClient {
public:
    // host: the game server's HTTP(S) endpoint; both sessions post to it.
    explicit CurlGameClient(const std::string& host, int pingInterval = DefaultPingInterval);
    ~CurlGameClient() override;

    // Builds and registers the two sessions on the network manager's curl
    // client. Main thread, once.
    void open(const std::vector<std::string>& cookies = {});

    void onSessionFinished(const std::shared_ptr<Session>& session) override;
    void onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition) override;
    void onAmfReceived(const std::shared_ptr<core::Amf>& message, const std::shared_ptr<Session>& session,
                       const std::error_condition& condition) override;
    void stop() override;
    void sendAmf(const core::Amf& message) override;
    bool isStarted() const override { return started_.load(); }
    void onTimeout() override;

    const std::shared_ptr<LuaSrvSession>& longPoll() const { return longPoll_; }
    const std::shared_ptr<AmfCurlSession>& commands() const { return commands_; }

private:
    void postLongPoll();

    std::atomic<bool> started_{true};
    bool longPollStarted_ = false;
    std::shared_ptr<LuaSrvSession> longPoll_;
    std::shared_ptr<AmfCurlSession> commands_;
};

} // namespace Network
} // namespace Vesku
