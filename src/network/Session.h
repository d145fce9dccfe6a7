#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace Vesku {
namespace Network {

class SessionManager;
class SessionHandler;

// One connection or one request channel of the transport. Bytes queued with
// send are written one buffer at a time in queue order; a session reports at
// most one error and then closes.
class Session : public std::enable_shared_from_this<Session> {
public:
    using Bytes = std::vector<uint8_t>;

    Session(SessionManager* registry, SessionHandler* handler, uint64_t id);
    virtual ~Session();

    // Curl reported the end of the session's transfer; may replace the
    // condition.
    virtual void onTransferDone(std::error_condition& condition);
    virtual std::error_condition shutdown() = 0;
    virtual std::error_condition start() = 0;
    // Starts writing the queue's front buffer; called with the queue's mutex
    // held, so it must neither block nor take that mutex.
    virtual std::error_condition writeFront(Bytes& front) = 0;
    virtual void abort() = 0;
    virtual const std::string& peerAddress() const = 0;

    // Any thread.
    void send(const uint8_t* data, size_t length);
    void send(Bytes&& bytes);
    // Network thread: the front buffer's write completed.
    void onWriteDone();
    void fail(const std::error_condition& condition);
    // Any thread; idempotent.
    void close();

    bool isRunning() const { return running_.load(); }
    uint64_t id() const { return id_; }
    SessionHandler* handler() const { return handler_; }
    SessionManager* registry() const { return registry_; }
    // Keeps the handler object alive as long as the session, for handlers
    // whose owner may go first (the game clients' forwarding links).
    void holdHandler(const std::shared_ptr<SessionHandler>& handler) { heldHandler_ = handler; }

    // The next value of the process-wide TCP session counter (first 1).
    static uint64_t nextTcpSessionId();

    // Network thread, inside onAmfReceived: the encoded length of the
    // message being handed to the handler.
    size_t deliveredBytes() const { return deliveredBytes_; }

protected:
    std::shared_ptr<Session> self() { return shared_from_this(); }

    size_t deliveredBytes_ = 0;

    std::mutex mutex_;
    std::deque<Bytes> sendQueue_;
    // Set by close() under the mutex; later sends are dropped.
    bool closed_ = false;

private:
    friend class SessionManager;

    SessionManager* registry_;
    SessionHandler* handler_;
    uint64_t id_;
    std::atomic<bool> running_{false};
    std::shared_ptr<SessionHandler> heldHandler_;
};

} // namespace Network
} // namespace Vesku
