#include "network/AmfCurlSession.h"

#include "app/LogMask.h"
#include "app/Logger.h"
#include "core/Amf.h"
#include "network/ConnectionInfo.h"
#include "network/CurlClient.h"
#include "network/NetworkError.h"
#include "network/SessionHandler.h"
#include "network/SessionManager.h"

#include <algorithm>

namespace Vesku {
namespace Network {

AmfCurlSession::AmfCurlSession(SessionManager* registry, AmfSessionHandler* handler, CurlClient* client,
                               const ConnectionInfo& info, const std::vector<std::string>& cookies, bool binary)
    : CurlSession(registry, handler, client, info, cookies, binary, false), amfHandler_(handler)
{
}

AmfCurlSession::~AmfCurlSession() = default;

std::shared_ptr<AmfCurlSession> AmfCurlSession::create(const std::shared_ptr<CurlClient>& client,
                                                       const std::string& url, AmfSessionHandler* handler,
                                                       const std::vector<std::string>& cookies, bool binary)
{
    ConnectionInfo info;
    client->createEasyHandle(info, url, 0);
    auto session = std::make_shared<AmfCurlSession>(client->sessions().get(), handler, client.get(), info, cookies,
                                                    binary);
    client->sessions()->addSession(session);
    return session;
}

std::shared_ptr<LuaSrvSession> LuaSrvSession::create(const std::shared_ptr<CurlClient>& client,
                                                     const std::string& url, AmfSessionHandler* handler,
                                                     const std::vector<std::string>& cookies)
{
    ConnectionInfo info;
    client->createEasyHandle(info, url, 0);
    auto session =
        std::make_shared<LuaSrvSession>(client->sessions().get(), handler, client.get(), info, cookies, true);
    client->sessions()->addSession(session);
    return session;
}

void AmfCurlSession::sendBytes(std::vector<uint8_t>&& bytes) { send(std::move(bytes)); }

void AmfCurlSession::abort() { aborted_.store(true); }

size_t AmfCurlSession::onData(const char* data, size_t count)
{
    if (aborted_.load())
        return size_t(-1);
    if (count > MaxReplySize || received_.size() > MaxReplySize - count) {
        overflow_ = true;
        return 0;
    }
    received_.insert(received_.end(), data, data + count);
    return count;
}

void AmfCurlSession::onTransferComplete(const std::error_condition& condition)
{
    // An empty body (a bare 200 or 302, say) is a reply without a document:
    // it fails like an undecodable one instead of leaving the request
    // unanswered.
    if (!condition)
        processReceiveBuffer_(received_);
}

void AmfCurlSession::onTransferDone(std::error_condition& condition)
{
    if (overflow_)
        condition = makeNetworkError(SessionFailed);
    CurlSession::onTransferDone(condition);
    if (overflow_ && !condition) {
        condition = makeNetworkError(SessionFailed);
        fail(condition);
    }
}

void AmfCurlSession::processReceiveBuffer_(std::vector<uint8_t>& received)
{
    auto value = std::make_shared<core::Amf>();
    int32_t used = received.empty() ? 0 : value->decode(received.data(), int32_t(received.size()));
    deliveredBytes_ = received.size();
    if (used < 1) {
        if (Log::Logger::instance().isEnabled()) {
            // Its size, and a masked prefix only when it is text: a cut reply
            // still carries the keys and cookies its parsed form would mask.
            Log::write(1, "AmfCurlSession::processReceiveBuffer_ ERROR:",
                       Log::describeUndecodable(received.data(), received.size(), MaxLoggedReply));
        }
        *value = core::Amf();
        received.clear();
        if (amfHandler_)
            amfHandler_->onAmfReceived(value, shared_from_this(), makeNetworkError(UndecodableMessage));
        return;
    }
    for (const char* name : {"account", "user"}) {
        std::string member = std::string("setCookie[") + name + "]";
        if (const core::Amf* v = value->isArray() ? value->find(member) : nullptr)
            setCookie(name, v->toString());
    }
    received.clear();
    if (amfHandler_)
        amfHandler_->onAmfReceived(value, shared_from_this(), std::error_condition());
}

void LuaSrvSession::processReceiveBuffer_(std::vector<uint8_t>& received)
{
    size_t position = 0;
    const size_t size = received.size();
    while (size - position >= 4) {
        const uint8_t* p = received.data() + position;
        uint32_t n = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
        if (n == 0) {
            position += 4;
            continue;
        }
        if (n > MaxReplySize) {
            // A frame that could never fit the buffer: the session fails
            // rather than waiting for it for ever.
            overflow_ = true;
            received.clear();
            return;
        }
        if (size - position - 4 < n)
            break;
        auto value = std::make_shared<core::Amf>();
        int32_t used = value->decode(p + 4, int32_t(n));
        std::error_condition condition;
        if (used < 1)
            condition = makeNetworkError(UndecodableMessage);
        deliveredBytes_ = n;
        if (amfHandler_)
            amfHandler_->onAmfReceived(value, shared_from_this(), condition);
        position += 4 + size_t(n);
    }
    if (position >= size)
        received.clear();
    else if (position > 0)
        received.erase(received.begin(), received.begin() + std::ptrdiff_t(position));
}

} // namespace Network
} // namespace Vesku
