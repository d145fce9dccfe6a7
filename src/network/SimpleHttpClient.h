#pragma once

#include "network/SessionHandler.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesku {
namespace Network {

// One-off multipart form POSTs (the bug report with its screenshot) whose
// answer goes back to a callback on the main thread as text.
class SimpleHttpClient : public CurlSessionHandler, public std::enable_shared_from_this<SimpleHttpClient> {
public:
    using Callback = std::function<void(const std::error_condition&, const std::string&)>;

    static constexpr size_t MaxReplySize = 64u * 1024u * 1024u;
    static constexpr int InactivitySeconds = 15;

    static const std::shared_ptr<SimpleHttpClient>& instance();
    ~SimpleHttpClient() override;

    // Any thread: copies everything and posts the request to the network
    // thread. The callback runs once on the main thread with condition 0
    // and the reply body, or the error and the body received so far.
    void sendFile(const std::string& url, const std::unordered_map<std::string, std::string>& fields,
                  const std::string& partName, const std::vector<uint8_t>& fileBytes, Callback callback);

    void onSessionFinished(const std::shared_ptr<Session>& session) override;
    void onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition) override;
    size_t onData(const char* data, size_t count, const std::shared_ptr<Session>& session) override;
    size_t onHeader(const char*, size_t, const std::shared_ptr<Session>&) override { return size_t(-1); }
    int onProgress(const std::shared_ptr<Session>& session, double, double, double, double) override;

    // The silence that ends a request (tests shorten it).
    void setInactivityTimeout(int milliseconds) { inactivityMs_ = milliseconds; }

    struct SessionInfo;

private:
    SimpleHttpClient();
    void startRequest(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                      const std::string& partName, const std::vector<uint8_t>& fileBytes, Callback callback);
    void armTimer(const std::shared_ptr<Session>& session, SessionInfo& info);
    void onTimer(const std::shared_ptr<Session>& session);
    void dispatchCallback_(const std::shared_ptr<SessionInfo>& info, const std::error_condition& condition);

    std::unordered_map<std::shared_ptr<Session>, std::shared_ptr<SessionInfo>> active_;
    int inactivityMs_ = InactivitySeconds * 1000;
};

} // namespace Network
} // namespace Vesku
