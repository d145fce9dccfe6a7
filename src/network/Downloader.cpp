#include "network/Downloader.h"

#include "network/CurlClient.h"
#include "app/Dispatcher.h"
#include "network/HandledCurlSession.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include "core/MakeDirectories.h"

#include <boost/asio.hpp>
#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Vesku {
namespace Network {

namespace downloader_detail {

// Status line and the headers the resource manager judges a resume by; read
// once the answer's head has arrived.
template <typename Info>
void readAnswer(const std::shared_ptr<Session>& session, Info& info)
{
    if (info.answered)
        return;
    CURL* easy = static_cast<CURL*>(static_cast<CurlSession*>(session.get())->easyHandle());
    if (!easy)
        return;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status <= 0)
        return;
    info.answered = true;
    info.status = int32_t(status);
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        info.contentLength = int64_t(length);
    auto headerText = [easy](const char* name) {
        curl_header* header = nullptr;
        if (curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK && header && header->value)
            return std::string(header->value).substr(0, 256);
        return std::string();
    };
    info.contentRange = headerText("Content-Range");
    info.etag = headerText("ETag");
    info.lastModified = headerText("Last-Modified");
}

// The validator a resume sends as "If-Range": a strong ETag, else the date.
std::string ifRangeValue(const Downloader::Request& request)
{
    if (!request.etag.empty() && request.etag.compare(0, 2, "W/") != 0)
        return request.etag;
    return request.lastModified;
}

// Whether a resumed answer names another version than the first answer did.
template <typename Info>
bool isOtherVersion(const Downloader::Request& request, const Info& info)
{
    return (!request.etag.empty() && !info.etag.empty() && request.etag != info.etag) ||
           (!request.lastModified.empty() && !info.lastModified.empty() && request.lastModified != info.lastModified);
}

// Reads the first `size` bytes of the file back.
bool readBack(std::FILE* file, int64_t size, std::vector<uint8_t>& out)
{
    if (size < 0 || std::fflush(file) != 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    out.resize(size_t(size));
    return size == 0 || std::fread(out.data(), 1, out.size(), file) == out.size();
}

} // namespace downloader_detail

struct Downloader::SessionInfo {
    SessionInfo(const Request& r, const std::shared_ptr<boost::asio::io_context>& io) : request(r), io(io), timer(*io)
    {
    }
    ~SessionInfo()
    {
        if (spool)
            std::fclose(spool);
    }
    Request request;
    std::vector<uint8_t> data;
    bool answered = false;
    int32_t status = 0;
    int64_t contentLength = -1;
    std::string contentRange;
    std::string etag;
    std::string lastModified;
    // Decided at the answer's first bytes: where they go (base: the bytes of
    // the file before them), or refused.
    bool accepted = false;
    bool changed = false;
    int64_t base = 0;
    int64_t received = 0;
    std::FILE* spool = nullptr;
    std::shared_ptr<boost::asio::io_context> io;
    boost::asio::steady_timer timer;
};

const std::shared_ptr<Downloader>& Downloader::instance()
{
    // The holder exists before the network manager that the constructor
    // creates, so it is released after the network thread has ended: no
    // session can call into a freed downloader at exit.
    static std::shared_ptr<Downloader> holder;
    static std::once_flag once;
    std::call_once(once, [] { holder.reset(new Downloader()); });
    return holder;
}

Downloader::Downloader()
{
    NetworkManager::instance();
    active_.max_load_factor(1.0f);
}

Downloader::~Downloader() = default;

void Downloader::download(const URI& location, const boost::optional<std::string>& tag,
                          const ResourcesNeedData::Need& needData, Completion completion, Processor processor,
                          int32_t resumeFrom)
{
    Request request;
    request.location = location;
    request.tag = tag;
    request.needData = needData;
    request.completion = std::move(completion);
    request.processor = std::move(processor);
    request.resumeFrom = resumeFrom;
    download(std::move(request));
}

void Downloader::download(Request request)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(request));
    }
    boost::asio::post(*NetworkManager::instance().ioContext(), [this] { processQueue_(); });
}

void Downloader::processQueue_()
{
    if (int(active_.size()) >= maxActive_)
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!queue_.empty()) {
        Request request = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        NetworkManager& nm = NetworkManager::instance();
        auto info = std::make_shared<SessionInfo>(request, nm.ioContext());
        info->timer.expires_after(std::chrono::milliseconds(inactivityMs_));
        std::shared_ptr<HandledCurlSession> session;
        createHandledCurlSession(session, nm.curlClient(), request.location.url(), this, {}, true,
                                 request.resumeFrom);
        if (request.resumeFrom > 0) {
            const std::string validator = downloader_detail::ifRangeValue(request);
            if (!validator.empty())
                session->addHeader("If-Range", validator);
        }
        active_[session] = info;
        CurlSession::postForm(*session, {});
        armTimer(session, *info);
        if (int(active_.size()) >= maxActive_)
            return;
        lock.lock();
    }
}

void Downloader::armTimer(const std::shared_ptr<Session>& session, SessionInfo& info)
{
    std::weak_ptr<Session> weak = session;
    info.timer.async_wait([this, weak](const boost::system::error_code& ec) {
        if (ec)
            return;
        if (auto s = weak.lock())
            onTimer(s);
    });
}

void Downloader::onTimer(const std::shared_ptr<Session>& session)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return;
    // Data that arrived as the wait completed moved the deadline on.
    if (it->second->timer.expiry() > std::chrono::steady_clock::now()) {
        armTimer(session, *it->second);
        return;
    }
    onSessionError(session, std::make_error_condition(std::errc::timed_out));
    // Curl drives progress calls only on socket activity, so a silent
    // transfer would never hear that it ended: it is stopped here.
    stopTransfer(session);
}

void Downloader::stopTransfer(const std::shared_ptr<Session>& session)
{
    auto* curl = static_cast<CurlSession*>(session.get());
    NetworkManager::instance().curlClient()->removeHandle(curl->easyHandle());
    session->close();
}

size_t Downloader::onData(const char* data, size_t count, const std::shared_ptr<Session>& session)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return size_t(-1);
    SessionInfo& info = *it->second;
    downloader_detail::readAnswer(session, info);
    // An error page is no file data: the request ends with the status now.
    if (info.status >= 400) {
        endRequest(session, makeHttpError(info.status), true);
        return size_t(-1);
    }
    if (!info.accepted) {
        const std::error_condition refusal = acceptAnswer_(info);
        if (refusal) {
            endRequest(session, refusal, true);
            return size_t(-1);
        }
    }
    // The bound holds for the whole file, the part before a resume included.
    if (int64_t(count) > maxFileSize_.load() - info.base - info.received) {
        endRequest(session, makeResourceError(FileTooLarge), true);
        return size_t(-1);
    }
    if (info.spool) {
        if (std::fwrite(data, 1, count, info.spool) != count) {
            endRequest(session, makeResourceError(WriteFileError), true);
            return size_t(-1);
        }
    } else {
        info.data.insert(info.data.end(), data, data + count);
    }
    info.received += int64_t(count);
    if (info.timer.expires_after(std::chrono::milliseconds(inactivityMs_)) > 0)
        armTimer(session, info);
    return count;
}

std::error_condition Downloader::acceptAnswer_(SessionInfo& info)
{
    info.accepted = true;
    const Request& request = info.request;
    int64_t total = -1;
    if (info.status == 206) {
        // Only the continuation asked for, of the version already written.
        const ContentRange range = parseContentRange(info.contentRange);
        if (request.resumeFrom <= 0 || range.start != request.resumeFrom)
            return makeNetworkError(SessionFailed);
        if (downloader_detail::isOtherVersion(request, info)) {
            info.changed = true;
            return makeNetworkError(SessionFailed);
        }
        info.base = request.resumeFrom;
        total = range.total;
    } else {
        // Any other answer is the file from its first byte.
        info.base = 0;
        total = info.contentLength;
    }
    if (total > maxFileSize_.load())
        return makeResourceError(FileTooLarge);
    if (request.spoolPath.empty())
        return std::error_condition();
    if (info.base == 0) {
        const size_t slash = request.spoolPath.rfind('/');
        if (slash != std::string::npos)
            makeDirectories(request.spoolPath.substr(0, slash));
        info.spool = std::fopen(request.spoolPath.c_str(), "w+b");
    } else {
        info.spool = std::fopen(request.spoolPath.c_str(), "r+b");
        struct stat st;
        // The part before the resume must be there whole; what lies past it
        // belonged to a broken attempt.
        if (info.spool && (fstat(fileno(info.spool), &st) != 0 || int64_t(st.st_size) < info.base ||
                           ftruncate(fileno(info.spool), off_t(info.base)) != 0 ||
                           std::fseek(info.spool, long(info.base), SEEK_SET) != 0)) {
            std::fclose(info.spool);
            info.spool = nullptr;
            info.changed = true;
            return makeNetworkError(SessionFailed);
        }
    }
    return info.spool ? std::error_condition() : makeResourceError(WriteFileError);
}

Downloader::ContentRange Downloader::parseContentRange(const std::string& text)
{
    ContentRange r;
    const size_t at = text.find("bytes ");
    if (at == std::string::npos)
        return r;
    const char* p = text.c_str() + at + 6;
    char* end = nullptr;
    const long long start = std::strtoll(p, &end, 10);
    if (end != p && *end == '-')
        r.start = int64_t(start);
    const size_t slash = text.rfind('/');
    if (slash != std::string::npos) {
        p = text.c_str() + slash + 1;
        const long long total = std::strtoll(p, &end, 10);
        if (end != p)
            r.total = int64_t(total);
    }
    return r;
}

int Downloader::onProgress(const std::shared_ptr<Session>& session, double, double, double, double)
{
    return session && active_.count(session) ? 0 : -1;
}

void Downloader::onSessionFinished(const std::shared_ptr<Session>& session)
{
    endRequest(session, std::error_condition(), true);
}

void Downloader::onSessionError(const std::shared_ptr<Session>& session, const std::error_condition& condition)
{
    endRequest(session, condition, false);
}

void Downloader::endRequest(const std::shared_ptr<Session>& session, const std::error_condition& condition,
                            bool close)
{
    auto it = active_.find(session);
    if (it == active_.end())
        return;
    std::shared_ptr<SessionInfo> info = it->second;
    info->timer.cancel();
    downloader_detail::readAnswer(session, *info);
    processDownloadRequest_(*info, condition);
    if (close)
        session->close();
    active_.erase(session);
    processQueue_();
}

void Downloader::processDownloadRequest_(SessionInfo& info, std::error_condition condition)
{
    // A complete answer without a byte of body (an empty file) is placed as
    // any other.
    if (!condition && !info.accepted && (info.status == 200 || info.status == 206))
        condition = acceptAnswer_(info);
    auto file = std::make_shared<FileHandle>();
    file->data = std::make_shared<std::vector<uint8_t>>(std::move(info.data));
    info.data.clear();
    file->spoolPath = info.request.spoolPath;
    file->fileSize = info.accepted ? info.base + info.received : info.request.resumeFrom;
    file->received = info.received;
    file->etag = info.etag;
    file->lastModified = info.lastModified;
    file->changed = info.changed;
    if (info.spool) {
        if (!condition && !downloader_detail::readBack(info.spool, file->fileSize, *file->data))
            condition = makeResourceError(WriteFileError);
        if (std::fclose(info.spool) != 0 && !condition)
            condition = makeResourceError(WriteFileError);
        info.spool = nullptr;
    }
    file->location = info.request.location;
    file->tag = info.request.tag;
    file->needData = info.request.needData;
    file->status = info.status;
    file->contentLength = info.contentLength;
    file->contentRange = info.contentRange;
    // A failed spooled transfer has no bytes in hand to convert.
    if (info.request.processor && (!condition || info.request.spoolPath.empty()))
        file->result = info.request.processor(*file->data, file->needData);
    Completion completion = info.request.completion;
    if (!completion)
        return;
    Thread::Dispatcher::instance().post([condition, file, completion]() { completion(condition, file); });
}

void Downloader::cancelAll()
{
    // A stalled transfer gets no more progress calls to see its abort flag:
    // each running one ends here, as curl's own abort would end it.
    std::vector<std::shared_ptr<Session>> running;
    for (auto& entry : active_)
        running.push_back(entry.first);
    for (auto& session : running) {
        session->abort();
        auto it = active_.find(session);
        if (it == active_.end())
            continue;
        std::shared_ptr<SessionInfo> info = it->second;
        info->timer.cancel();
        active_.erase(it);
        processDownloadRequest_(*info, makeCurlEasyError(CURLE_ABORTED_BY_CALLBACK));
        stopTransfer(session);
    }
    std::deque<Request> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(queue_);
}

} // namespace Network
} // namespace Vesku
