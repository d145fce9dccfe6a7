#pragma once

#include "network/CurlSession.h"

#include <atomic>

namespace Vesku {
namespace Network {

class CurlSessionHandler;

// The curl session that hands the received bytes to its handler (downloads,
// the simple HTTP client).
class HandledCurlSession : public CurlSession {
public:
    HandledCurlSession(SessionManager* registry, CurlSessionHandler* handler, CurlClient* client,
                       const ConnectionInfo& info, const std::vector<std::string>& cookies, bool binary,
                       bool progress);

    void abort() override;
    size_t onData(const char* data, size_t count) override;
    size_t onHeader(const char* data, size_t count) override;
    int onProgress(double dlTotal, double dlNow, double ulTotal, double ulNow) override;
    void onTransferComplete(const std::error_condition&) override {}
    bool isAborted() const { return aborted_.load(); }

private:
    CurlSessionHandler* curlHandler_;
    std::atomic<bool> aborted_{false};
};

} // namespace Network
} // namespace Vesku
