#include "network/CurlSession.h"

#include "network/ConnectionInfo.h"
#include "network/CurlClient.h"
#include "network/NetworkError.h"
#include "network/NetworkManager.h"

#include <boost/asio.hpp>
#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <locale>

namespace Vesku {
namespace Network {

// What curl reads during a transfer: it lives until the handle has been
// cleaned up on the network thread, even when the session goes first, so a
// transfer in flight never reads freed memory.
struct CurlSession::Easy {
    ~Easy()
    {
        if (easy)
            curl_easy_cleanup(easy);
        if (mime)
            curl_mime_free(mime);
        if (headers)
            curl_slist_free_all(headers);
    }
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    Session::Bytes body;
    std::weak_ptr<Session> session;
};

namespace curlsession_detail {

size_t writeCallback(char* data, size_t size, size_t count, void* userdata)
{
    auto* easy = static_cast<CurlSession::Easy*>(userdata);
    std::shared_ptr<Session> session = easy->session.lock();
    if (!session)
        return 0;
    return static_cast<CurlSession*>(session.get())->onData(data, size * count);
}

int progressCallback(void* userdata, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* easy = static_cast<CurlSession::Easy*>(userdata);
    std::shared_ptr<Session> session = easy->session.lock();
    if (!session)
        return 1;
    return static_cast<CurlSession*>(session.get())
        ->onProgress(double(dlTotal), double(dlNow), double(ulTotal), double(ulNow));
}

std::vector<std::string> splitAt(const std::string& text, char delimiter)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == delimiter) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

} // namespace curlsession_detail

bool CurlSession::isSafeCookieText(const std::string& text)
{
    for (unsigned char c : text) {
        if (c == ';' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

CurlSession::CurlSession(SessionManager* registry, SessionHandler* handler, CurlClient* client,
                         const ConnectionInfo& info, const std::vector<std::string>& cookieTexts, bool binary,
                         bool progress)
    : Session(registry, handler, uint64_t(reinterpret_cast<uintptr_t>(info.easy))),
      easy_(std::make_shared<Easy>()),
      binary_(binary),
      client_(client),
      url_(info.url)
{
    if (!info.easy)
        throw SessionException("Curl easy handle is not init");
    CURL* easy = static_cast<CURL*>(info.easy);
    easy_->easy = easy;
    Easy* e = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &curlsession_detail::writeCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, e);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, e->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, e);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &curlsession_detail::progressCallback);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, e);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 0L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 0L);
    if (progress)
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    std::string cookieOption;
    for (const std::string& text : cookieTexts) {
        if (!isSafeCookieText(text))
            continue;
        cookieOption += text;
        cookieOption += ";";
        std::vector<std::string> parts = curlsession_detail::splitAt(text, '=');
        if (parts.size() == 2)
            cookies[parts[0]] = parts[1];
    }
    // Without cookies no header at all: an empty "Cookie:" line is not
    // valid HTTP.
    if (!cookieOption.empty())
        curl_easy_setopt(easy, CURLOPT_COOKIE, cookieOption.c_str());
    if (binary) {
        e->headers = curl_slist_append(e->headers, "Content-Type: application/octet-stream");
        e->headers = curl_slist_append(e->headers, "Connection: keep-alive");
    } else {
        e->headers = curl_slist_append(e->headers, "Content-Type: application/x-www-form-urlencoded");
    }
}

CurlSession::~CurlSession()
{
    std::shared_ptr<Easy> easy = std::move(easy_);
    CurlClient* client = client_;
    if (!easy || !NetworkManager::exists() || !NetworkManager::instance().isRunning())
        return;
    NetworkManager::instance().post([easy, client]() {
        if (client && easy->easy)
            client->removeHandle(easy->easy);
    });
}

void CurlSession::setMultipartForm(const std::vector<std::pair<std::string, std::string>>& fields,
                                   const std::string& partName, const std::vector<uint8_t>& fileBytes)
{
    easy_->session = weak_from_this();
    curl_mime* mime = curl_mime_init(easy_->easy);
    for (const auto& field : fields) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.first.c_str());
        curl_mime_data(part, field.second.data(), field.second.size());
    }
    if (!fileBytes.empty()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, partName.c_str());
        curl_mime_data(part, reinterpret_cast<const char*>(fileBytes.data()), fileBytes.size());
    }
    curl_easy_setopt(easy_->easy, CURLOPT_MIMEPOST, mime);
    if (easy_->mime)
        curl_mime_free(easy_->mime);
    easy_->mime = mime;
}

bool CurlSession::addHeader(const std::string& name, const std::string& value)
{
    if (name.empty() || !isSafeCookieText(name) || name.find(':') != std::string::npos)
        return false;
    for (unsigned char c : value)
        if (c < 0x20 || c == 0x7F)
            return false;
    easy_->headers = curl_slist_append(easy_->headers, (name + ": " + value).c_str());
    return true;
}

void* CurlSession::easyHandle() const { return easy_ ? easy_->easy : nullptr; }

void CurlSession::setCookie(const std::string& name, const std::string& value)
{
    if (!isSafeCookieText(name) || !isSafeCookieText(value) || name.find('=') != std::string::npos)
        return;
    cookies[name] = value;
}

std::error_condition CurlSession::shutdown() { return std::error_condition(); }

std::error_condition CurlSession::start()
{
    easy_->session = weak_from_this();
    return std::error_condition();
}

std::error_condition CurlSession::writeFront(Bytes& front)
{
    easy_->session = weak_from_this();
    CURL* easy = easy_->easy;
    if (!front.empty()) {
        // The body moves to state that outlives the session, since a close
        // drops the queue while curl may still be reading it.
        easy_->body.swap(front);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(easy_->body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, easy_->body.data());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, easy_->headers);
    startPreparedTransfer();
    return std::error_condition();
}

void CurlSession::startPreparedTransfer()
{
    std::weak_ptr<Session> weak = weak_from_this();
    std::shared_ptr<Easy> easy = easy_;
    CurlClient* client = client_;
    boost::asio::post(*client_->ioContext(), [weak, easy, client]() {
        int code = client->addHandle(easy->easy);
        if (code != 0) {
            // The request can never finish: its session fails instead of
            // waiting for ever.
            if (auto session = weak.lock())
                session->fail(makeCurlMultiError(code));
        }
    });
}

void CurlSession::onTransferDone(std::error_condition& condition)
{
    curl_easy_setopt(easy_->easy, CURLOPT_HTTPGET, 1L);
    onTransferComplete(condition);
    if (condition)
        fail(condition);
    if (isRunning())
        onWriteDone();
}

void CurlSession::postForm(CurlSession& session, const std::unordered_map<std::string, std::string>& params)
{
    std::string text;
    bool first = true;
    for (const auto& kv : params) {
        if (!first)
            text += '&';
        first = false;
        for (char c : kv.first)
            Http::appendUrlEncoded(c, text);
        text += '=';
        for (char c : kv.second)
            Http::appendUrlEncoded(c, text);
    }
    session.send(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

namespace Http {

void appendUrlEncoded(char c, std::string& out)
{
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
        u == '/' || u == '_' || u == '~') {
        out += c;
        return;
    }
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[u >> 4];
    out += hex[u & 0x0F];
}

bool Cookie::operator==(const Cookie& other) const
{
    if (name.size() != other.name.size())
        return false;
    const std::locale& classic = std::locale::classic();
    for (size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(name[i], classic) != std::tolower(other.name[i], classic))
            return false;
    }
    return true;
}

size_t CookieHash::operator()(const Cookie& cookie) const
{
    const std::locale& classic = std::locale::classic();
    size_t seed = 0;
    for (char ch : cookie.name) {
        signed char c = static_cast<signed char>(std::tolower(ch, classic));
        seed ^= size_t(c) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    }
    return seed;
}

} // namespace Http

} // namespace Network
} // namespace Vesku
