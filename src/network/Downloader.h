#pragma once

#include "network/SessionHandler.h"
#include "resources/ResourcesNeedData.h"
#include "resources/URI.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vesku {
namespace Network {

// A finished download, handed to the requester's completion.
struct FileHandle {
    std::shared_ptr<std::vector<uint8_t>> data;
    URI location;
    boost::optional<std::string> tag;
    ResourcesNeedData::Need needData;
    boost::any result;
    // What the server answered: the HTTP status (0 when no answer arrived),
    // its Content-Length (-1 when absent) and Content-Range (empty when
    // absent).
    int32_t status = 0;
    int64_t contentLength = -1;
    std::string contentRange;
};

// Fetches files over HTTP(S) for the resource manager: at most five at a
// time, each kept in memory, a silent transfer ended after 15 seconds, the
// bytes turned into a value on the network thread and the finished file
// handed to the requester on the main thread.
class Downloader : public CurlSessionHandler {
public:
    using Completion = std::function<void(const std::error_condition&, const std::shared_ptr<FileHandle>&)>;
    using Processor = std::function<boost::any(const std::vector<uint8_t>&, const ResourcesNeedData::Need&)>;

    // A file larger than this ends its download with a network error instead
    // of filling memory.
    static constexpr size_t MaxFileSize = 256u * 1024u * 1024u;
    static constexpr int InactivitySeconds = 15;

    struct Request {
        URI location;
        boost::optional<std::string> tag;
        ResourcesNeedData::Need needData;
        Completion completion;
        Processor processor;
        int32_t resumeFrom = 0;
    };

    static const std::shared_ptr<Downloader>& instance();
    ~Downloader() override;

    // Any thread: queues the request and returns at once.
    void download(const URI& location, const boost::optional<std::string>& tag,
                  const ResourcesNeedData::Need& needData, Completion completion, Processor processor,
                  int32_t resumeFrom = 0);
    // Network thread: aborts the running downloads (their completions get the
    // abort error) and forgets the waiting ones.
    void cancelAll();

    void onSessionFinished(const std::shared_ptr<Session>& session) override;
    void onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition) override;
    size_t onData(const char* data, size_t count, const std::shared_ptr<Session>& session) override;
    size_t onHeader(const char*, size_t, const std::shared_ptr<Session>&) override { return size_t(-1); }
    int onProgress(const std::shared_ptr<Session>& session, double, double, double, double) override;

    // The silence that ends a transfer (tests shorten it).
    void setInactivityTimeout(int milliseconds) { inactivityMs_ = milliseconds; }
    size_t activeCount() const { return active_.size(); }

    struct SessionInfo;

private:
    Downloader();
    void processQueue_();
    void processDownloadRequest_(SessionInfo& info, const std::error_condition& condition);
    void armTimer(const std::shared_ptr<Session>& session, SessionInfo& info);
    void onTimer(const std::shared_ptr<Session>& session);
    void stopTransfer(const std::shared_ptr<Session>& session);
    void endRequest(const std::shared_ptr<Session>& session, const std::error_condition& condition, bool close);

    int maxActive_ = 5;
    std::unordered_map<std::shared_ptr<Session>, std::shared_ptr<SessionInfo>> active_;
    std::mutex mutex_;
    std::deque<Request> queue_;
    int inactivityMs_ = InactivitySeconds * 1000;
};

} // namespace Network
} // namespace Vesku
