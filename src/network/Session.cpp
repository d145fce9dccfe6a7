#include "network/Session.h"

#include "network/NetworkManager.h"
#include "network/SessionHandler.h"
#include "network/SessionManager.h"

namespace Vesku {
namespace Network {

Session::Session(SessionManager* registry, SessionHandler* handler, uint64_t id)
    : registry_(registry), handler_(handler), id_(id)
{
}

Session::~Session()
{
    running_.store(false);
    std::deque<Bytes> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(sendQueue_);
}

uint64_t Session::nextTcpSessionId()
{
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

void Session::onTransferDone(std::error_condition&) {}

void Session::send(const uint8_t* data, size_t length)
{
    Bytes bytes;
    if (length > 0)
        bytes.assign(data, data + length);
    send(std::move(bytes));
}

void Session::send(Bytes&& bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A closed session sends nothing more: on a curl session the write would
    // start a new request although its owner already heard of its end.
    if (closed_)
        return;
    bool wasEmpty = sendQueue_.empty();
    sendQueue_.push_back(std::move(bytes));
    // A write-start error of the first buffer is not reported here; the
    // transport reports its own failure when the write completes.
    if (wasEmpty)
        writeFront(sendQueue_.front());
}

void Session::onWriteDone()
{
    std::error_condition condition;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (sendQueue_.empty())
            return;
        sendQueue_.pop_front();
        if (!sendQueue_.empty())
            condition = writeFront(sendQueue_.front());
    }
    fail(condition);
}

void Session::fail(const std::error_condition& condition)
{
    if (!condition || !running_.load())
        return;
    if (handler_)
        handler_->onSessionError(shared_from_this(), condition);
    close();
}

void Session::close()
{
    if (!running_.load())
        return;
    if (!running_.exchange(false))
        return;
    std::deque<Bytes> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        dropped.swap(sendQueue_);
    }
    dropped.clear();
    if (!NetworkManager::exists())
        return;
    std::weak_ptr<Session> weak = weak_from_this();
    NetworkManager::instance().post([weak]() {
        // The registry keeps a running session alive, so an expired one can
        // only be met while the process tears down.
        std::shared_ptr<Session> session = weak.lock();
        if (!session)
            return;
        session->shutdown();
        if (session->registry_)
            session->registry_->removeSession(session.get());
    });
}

} // namespace Network
} // namespace Vesku
