#pragma once

#include "network/SessionHandler.h"
#include "resources/ResourcesNeedData.h"
#include "resources/URI.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <atomic>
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
    // The bytes of this transfer; of a completed download written to a file,
    // the whole file (none when it failed).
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
    // The answer's ETag and Last-Modified (empty when absent).
    std::string etag;
    std::string lastModified;
    // A download written to a file as it arrives: that file, and the bytes it
    // holds after this transfer (what came before a resume included).
    std::string spoolPath;
    int64_t fileSize = 0;
    // The bytes this transfer brought.
    int64_t received = 0;
    // A resumed answer of another version of the file than the part already
    // written: none of it was kept.
    bool changed = false;
};

// Fetches files over HTTP(S) for the resource manager: at most five at a
// time, each kept in memory or written to a file as it arrives, a silent
// transfer ended after 15 seconds, the bytes turned into a value on the
// network thread and the finished file handed to the requester on the main
// thread.
class Downloader : public CurlSessionHandler {
public:
    using Completion = std::function<void(const std::error_condition&, const std::shared_ptr<FileHandle>&)>;
    using Processor = std::function<boost::any(const std::vector<uint8_t>&, const ResourcesNeedData::Need&)>;

    // A file larger than this, counted over the whole file and not only one
    // transfer, ends its download with resource error 3 ("File too large"):
    // at once when the answer announces more, else when the bytes reach it.
    static constexpr int64_t MaxFileSize = 256 * 1024 * 1024;
    static constexpr int InactivitySeconds = 15;

    struct Request {
        URI location;
        boost::optional<std::string> tag;
        ResourcesNeedData::Need needData;
        Completion completion;
        Processor processor;
        // Asks for the file from this byte on ("Range"); an answer that
        // continues elsewhere is refused.
        int64_t resumeFrom = 0;
        // When set, the bytes are written to this file as they arrive: from
        // byte 0 for a whole file, after the first resumeFrom bytes for an
        // answer that continues it. The completed file is read back on the
        // network thread for the handle's data.
        std::string spoolPath;
        // The first answer's validators: a resume sends "If-Range" with them
        // and refuses an answer of another version.
        std::string etag;
        std::string lastModified;
    };

    // "bytes N-M/T": the first byte N and the total T; -1 for what is
    // missing or unknown ("*").
    struct ContentRange {
        int64_t start = -1;
        int64_t total = -1;
    };
    static ContentRange parseContentRange(const std::string& text);

    static const std::shared_ptr<Downloader>& instance();
    ~Downloader() override;

    // Any thread: queues the request and returns at once.
    void download(const URI& location, const boost::optional<std::string>& tag,
                  const ResourcesNeedData::Need& needData, Completion completion, Processor processor,
                  int32_t resumeFrom = 0);
    void download(Request request);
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
    // The bound of one file (tests lower it); at most MaxFileSize.
    void setMaxFileSize(int64_t bytes) { maxFileSize_ = bytes < MaxFileSize ? bytes : MaxFileSize; }
    size_t activeCount() const { return active_.size(); }

    struct SessionInfo;

private:
    Downloader();
    void processQueue_();
    void processDownloadRequest_(SessionInfo& info, std::error_condition condition);
    std::error_condition acceptAnswer_(SessionInfo& info);
    void armTimer(const std::shared_ptr<Session>& session, SessionInfo& info);
    void onTimer(const std::shared_ptr<Session>& session);
    void stopTransfer(const std::shared_ptr<Session>& session);
    void endRequest(const std::shared_ptr<Session>& session, const std::error_condition& condition, bool close);

    int maxActive_ = 5;
    std::unordered_map<std::shared_ptr<Session>, std::shared_ptr<SessionInfo>> active_;
    std::mutex mutex_;
    std::deque<Request> queue_;
    int inactivityMs_ = InactivitySeconds * 1000;
    std::atomic<int64_t> maxFileSize_{MaxFileSize};
};

} // namespace Network
} // namespace Vesku
