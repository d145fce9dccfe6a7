#pragma once

#include "network/AmfCurlSession.h"
#include "network/SessionHandler.h"

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {

namespace Http {
struct CookieLess {
    bool operator()(const Cookie& a, const Cookie& b) const;
};
// At most one cookie per name, names compared ignoring letter case.
using CookieSet = std::set<Cookie, CookieLess>;
} // namespace Http

namespace Logic {
namespace Detail {

// An AMF session of the account script or of a one-off document fetch:
// the request's callback travels with it, and a transfer answers once
// however the transport reports its end.
class ScriptSession : public AmfCurlSession {
public:
    using Callback =
        std::function<void(const core::Amf& reply, const Http::CookieSet& cookies, const std::error_condition&)>;

    ScriptSession(SessionManager* registry, AmfSessionHandler* handler, CurlClient* client,
                  const ConnectionInfo& info, const std::vector<std::string>& cookies, bool binary);
    ~ScriptSession() override;

    // Builds the session on the network manager's curl client and registers
    // it; the handler must live as long as the program.
    static std::shared_ptr<ScriptSession> create(const std::string& url, AmfSessionHandler* handler,
                                                 const std::vector<std::string>& cookies, bool binary,
                                                 Callback callback);

    // True for the first caller only.
    bool takeAnswer() { return !answered_.exchange(true); }

    // A request that receives nothing for this long (while connecting,
    // before the reply or in its middle) fails with the condition "timed
    // out", which its handler reports as a network error. Any thread;
    // applies to requests started later.
    static constexpr int DefaultStallMilliseconds = 30000;
    static void setStallTimeout(int milliseconds);
    static int stallTimeout();

    std::error_condition writeFront(Bytes& front) override;
    size_t onData(const char* data, size_t count) override;
    void onTransferDone(std::error_condition& condition) override;

    Callback callback;

private:
    struct Watch;
    void armWatch(int milliseconds);

    std::atomic<bool> answered_{false};
    std::shared_ptr<Watch> watch_;
};

} // namespace Detail
} // namespace Logic
} // namespace Network
} // namespace Vesku
