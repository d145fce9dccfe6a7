#include "network/Downloader.h"

#include "network/CurlClient.h"
#include "network/Dispatcher.h"
#include "network/HandledCurlSession.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include <boost/asio.hpp>
#include <curl/curl.h>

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
    curl_header* header = nullptr;
    if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK && header &&
        header->value)
        info.contentRange = std::string(header->value).substr(0, 256);
}

} // namespace downloader_detail

struct Downloader::SessionInfo {
    SessionInfo(const Request& r, const std::shared_ptr<boost::asio::io_context>& io) : request(r), io(io), timer(*io)
    {
    }
    Request request;
    std::vector<uint8_t> data;
    bool answered = false;
    int32_t status = 0;
    int64_t contentLength = -1;
    std::string contentRange;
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
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(Request{location, tag, needData, std::move(completion), std::move(processor), resumeFrom});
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
    if (count > MaxFileSize || info.data.size() > MaxFileSize - count) {
        endRequest(session, makeNetworkError(SessionFailed), true);
        return size_t(-1);
    }
    info.data.insert(info.data.end(), data, data + count);
    if (info.timer.expires_after(std::chrono::milliseconds(inactivityMs_)) > 0)
        armTimer(session, info);
    return count;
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

void Downloader::processDownloadRequest_(SessionInfo& info, const std::error_condition& condition)
{
    auto file = std::make_shared<FileHandle>();
    file->data = std::make_shared<std::vector<uint8_t>>(std::move(info.data));
    info.data.clear();
    file->location = info.request.location;
    file->tag = info.request.tag;
    file->needData = info.request.needData;
    file->status = info.status;
    file->contentLength = info.contentLength;
    file->contentRange = info.contentRange;
    if (info.request.processor)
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
