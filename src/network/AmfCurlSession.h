#pragma once

#include "network/AmfSender.h"
#include "network/CurlSession.h"

#include <atomic>

namespace Vesku {
namespace Network {

class AmfSessionHandler;

// A curl session that POSTs encoded AMF values and decodes each reply into
// one value for its handler; it also keeps the account cookies that replies
// set through "setCookie[account]" and "setCookie[user]".
class AmfCurlSession : public AmfSender, public CurlSession {
public:
    // A reply (or the long poll's buffer) larger than this fails the session
    // with a network error instead of growing without end.
    static constexpr size_t MaxReplySize = 64u * 1024u * 1024u;
    // The longest text prefix of an undecodable reply that is logged.
    static constexpr size_t MaxLoggedReply = 128;

    AmfCurlSession(SessionManager* registry, AmfSessionHandler* handler, CurlClient* client,
                   const ConnectionInfo& info, const std::vector<std::string>& cookies, bool binary);
    ~AmfCurlSession() override;

    void sendBytes(std::vector<uint8_t>&& bytes) override;
    size_t onData(const char* data, size_t count) override;
    size_t onHeader(const char*, size_t) override { return 0; }
    void abort() override;
    int onProgress(double, double, double, double) override { return 0; }
    void onTransferComplete(const std::error_condition& condition) override;
    void onTransferDone(std::error_condition& condition) override;

    // Builds the session on the client and registers it.
    static std::shared_ptr<AmfCurlSession> create(const std::shared_ptr<CurlClient>& client, const std::string& url,
                                                  AmfSessionHandler* handler,
                                                  const std::vector<std::string>& cookies, bool binary);

protected:
    virtual void processReceiveBuffer_(std::vector<uint8_t>& received);

    AmfSessionHandler* amfHandler_;
    std::atomic<bool> aborted_{false};
    bool overflow_ = false;
    std::vector<uint8_t> received_;
};

// The long poll: its replies carry any number of frames, each a 4-byte
// big-endian length and one AMF3 value; a frame cut at the end of one reply
// is completed by the next.
class LuaSrvSession : public AmfCurlSession {
public:
    using AmfCurlSession::AmfCurlSession;

    static std::shared_ptr<LuaSrvSession> create(const std::shared_ptr<CurlClient>& client, const std::string& url,
                                                 AmfSessionHandler* handler,
                                                 const std::vector<std::string>& cookies);

protected:
    void processReceiveBuffer_(std::vector<uint8_t>& received) override;
};

} // namespace Network
} // namespace Vesku
