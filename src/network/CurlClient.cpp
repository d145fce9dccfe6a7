#include "network/CurlClient.h"

#include "network/ConnectionInfo.h"
#include "network/HandledCurlSession.h"
#include "network/NetworkError.h"
#include "network/SessionManager.h"

#include <boost/asio.hpp>
#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Vesku {
namespace Network {

namespace curlclient_detail {

struct SocketEntry {
    std::shared_ptr<boost::asio::ip::tcp::socket> socket;
    int what = 0;
    bool readPending = false;
    bool writePending = false;
    uint64_t readGen = 0;
    uint64_t writeGen = 0;
};

std::mutex& caBundleMutex()
{
    static std::mutex m;
    return m;
}

std::string& caBundlePath()
{
    static std::string path;
    return path;
}

} // namespace curlclient_detail

struct CurlClient::Impl {
    Impl(CurlClient* owner, boost::asio::io_context& io) : client(owner), io(io), timer(io) {}

    void onSocket(CURL* easy, curl_socket_t fd, int what);
    void arm(int fd, bool read, CURL* easy);
    void onReady(int fd, bool read, uint64_t gen, const std::shared_ptr<boost::asio::ip::tcp::socket>& socket,
                 const boost::system::error_code& ec, CURL* easy);
    void onTimer(long timeoutMs);
    void socketAction(curl_socket_t fd, int mask);
    void cancelTimer();

    CurlClient* client;
    boost::asio::io_context& io;
    boost::asio::steady_timer timer;
    bool timerArmed = false;
    uint64_t timerGen = 0;
    std::unordered_map<int, curlclient_detail::SocketEntry> sockets;
    CURLM* multi = nullptr;
    int runningHandles = 0;
};

namespace curlclient_detail {

int socketCallback(CURL* easy, curl_socket_t fd, int what, void* userp, void*)
{
    static_cast<CurlClient::Impl*>(userp)->onSocket(easy, fd, what);
    return 0;
}

int timerCallback(CURLM*, long timeoutMs, void* userp)
{
    static_cast<CurlClient::Impl*>(userp)->onTimer(timeoutMs);
    return 0;
}

curl_socket_t openSocket(void* clientp, curlsocktype purpose, struct curl_sockaddr* address)
{
    auto* impl = static_cast<CurlClient::Impl*>(clientp);
    if (purpose != CURLSOCKTYPE_IPCXN)
        return CURL_SOCKET_BAD;
    boost::asio::ip::tcp protocol = boost::asio::ip::tcp::v4();
    if (address->family == AF_INET6)
        protocol = boost::asio::ip::tcp::v6();
    else if (address->family != AF_INET)
        return CURL_SOCKET_BAD;
    auto socket = std::make_shared<boost::asio::ip::tcp::socket>(impl->io);
    boost::system::error_code ec;
    socket->open(protocol, ec);
    if (ec)
        return CURL_SOCKET_BAD;
    int fd = socket->native_handle();
    SocketEntry entry;
    entry.socket = socket;
    impl->sockets[fd] = entry;
    return fd;
}

int closeSocket(void* clientp, curl_socket_t fd)
{
    auto* impl = static_cast<CurlClient::Impl*>(clientp);
    auto it = impl->sockets.find(fd);
    if (it == impl->sockets.end())
        return 0;
    std::shared_ptr<boost::asio::ip::tcp::socket> socket = it->second.socket;
    impl->sockets.erase(it);
    boost::system::error_code ignored;
    socket->close(ignored);
    return 0;
}

} // namespace curlclient_detail

void CurlClient::Impl::onSocket(CURL* easy, curl_socket_t fd, int what)
{
    auto it = sockets.find(fd);
    if (what == CURL_POLL_REMOVE) {
        // Nothing stays armed on a socket curl stopped watching: an idle
        // cached connection that the server closes wakes nothing.
        if (it != sockets.end()) {
            auto& e = it->second;
            e.what = 0;
            if (e.readPending || e.writePending) {
                boost::system::error_code ignored;
                e.socket->cancel(ignored);
            }
            e.readPending = e.writePending = false;
            ++e.readGen;
            ++e.writeGen;
        }
        return;
    }
    // A socket curl did not open through this client is never waited on.
    if (it == sockets.end())
        return;
    it->second.what = what;
    if (what == CURL_POLL_IN || what == CURL_POLL_INOUT)
        arm(fd, true, easy);
    if (what == CURL_POLL_OUT || what == CURL_POLL_INOUT)
        arm(fd, false, easy);
}

void CurlClient::Impl::arm(int fd, bool read, CURL* easy)
{
    auto& e = sockets[fd];
    bool& pending = read ? e.readPending : e.writePending;
    if (pending)
        return;
    pending = true;
    uint64_t gen = read ? ++e.readGen : ++e.writeGen;
    std::shared_ptr<boost::asio::ip::tcp::socket> socket = e.socket;
    socket->async_wait(read ? boost::asio::ip::tcp::socket::wait_read : boost::asio::ip::tcp::socket::wait_write,
                       [this, fd, read, gen, socket, easy](const boost::system::error_code& ec) {
                           onReady(fd, read, gen, socket, ec, easy);
                       });
}

void CurlClient::Impl::onReady(int fd, bool read, uint64_t gen,
                               const std::shared_ptr<boost::asio::ip::tcp::socket>& socket,
                               const boost::system::error_code& ec, CURL* easy)
{
    auto it = sockets.find(fd);
    if (it == sockets.end() || it->second.socket != socket)
        return;
    auto& e = it->second;
    if ((read ? e.readGen : e.writeGen) != gen)
        return;
    (read ? e.readPending : e.writePending) = false;
    if (ec == boost::asio::error::operation_aborted)
        return;
    if (ec) {
        // Curl fails the transfer on that socket, and its session reports to
        // its own owner.
        if (socket->is_open())
            socketAction(fd, CURL_CSELECT_ERR);
        client->checkDone(nullptr);
        return;
    }
    socketAction(fd, read ? CURL_CSELECT_IN : CURL_CSELECT_OUT);
    client->checkDone(easy);
    if (runningHandles <= 0)
        cancelTimer();
    it = sockets.find(fd);
    if (it == sockets.end() || it->second.socket != socket)
        return;
    int wanted = read ? CURL_POLL_IN : CURL_POLL_OUT;
    if (it->second.what == wanted || it->second.what == CURL_POLL_INOUT)
        arm(fd, read, easy);
}

void CurlClient::Impl::socketAction(curl_socket_t fd, int mask)
{
    // A refusal concerns one transfer, which curl then finishes with its own
    // error; it is not a failure of the game connection.
    curl_multi_socket_action(multi, fd, mask, &runningHandles);
}

void CurlClient::Impl::cancelTimer()
{
    if (timerArmed) {
        timer.cancel();
        timerArmed = false;
    }
    ++timerGen;
}

void CurlClient::Impl::onTimer(long timeoutMs)
{
    cancelTimer();
    uint64_t gen = timerGen;
    auto act = [this]() {
        socketAction(CURL_SOCKET_TIMEOUT, 0);
        client->checkDone(nullptr);
    };
    if (timeoutMs <= 0) {
        boost::asio::post(io, act);
        return;
    }
    timer.expires_after(std::chrono::milliseconds(timeoutMs));
    timerArmed = true;
    timer.async_wait([this, gen, act](const boost::system::error_code& ec) {
        if (ec || gen != timerGen)
            return;
        timerArmed = false;
        act();
    });
}

CurlClient::CurlClient(const std::shared_ptr<boost::asio::io_context>& io) : ioContext_(io)
{
    if (!io)
        throw std::invalid_argument("ioService must not be nullptr");
    impl_.reset(new Impl(this, *io));
    impl_->sockets.max_load_factor(1.0f);
    impl_->multi = curl_multi_init();
    sessions_ = std::make_shared<SessionManager>();
    curl_multi_setopt(impl_->multi, CURLMOPT_SOCKETFUNCTION, &curlclient_detail::socketCallback);
    curl_multi_setopt(impl_->multi, CURLMOPT_SOCKETDATA, impl_.get());
    curl_multi_setopt(impl_->multi, CURLMOPT_TIMERFUNCTION, &curlclient_detail::timerCallback);
    curl_multi_setopt(impl_->multi, CURLMOPT_TIMERDATA, impl_.get());
}

CurlClient::~CurlClient()
{
    sessions_.reset();
    if (impl_->multi)
        curl_multi_cleanup(impl_->multi);
}

void CurlClient::setCaBundle(const std::string& path)
{
    std::lock_guard<std::mutex> lock(curlclient_detail::caBundleMutex());
    curlclient_detail::caBundlePath() = path;
}

std::string CurlClient::caBundle()
{
    std::lock_guard<std::mutex> lock(curlclient_detail::caBundleMutex());
    return curlclient_detail::caBundlePath();
}

size_t CurlClient::socketCount() const { return impl_->sockets.size(); }

void CurlClient::createEasyHandle(ConnectionInfo& info, const std::string& url, int64_t resumeFrom)
{
    info.url = url;
    CURL* easy = curl_easy_init();
    if (!easy)
        throw CurlException("Unable to create curl easy handle");
    info.easy = easy;
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, impl_.get());
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &curlclient_detail::openSocket);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, impl_.get());
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &curlclient_detail::closeSocket);
    // A plain Range header rather than curl's resume: a server that ignores
    // the range answers 200 with the whole file, which the resource manager
    // takes as a fresh start, where curl's resume would fail the transfer.
    if (resumeFrom > 0)
        curl_easy_setopt(easy, CURLOPT_RANGE, (std::to_string(resumeFrom) + "-").c_str());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The extra authority joins the system's: the system folder of
    // certificates stays in use beside this file.
    std::string bundle = caBundle();
    if (!bundle.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, bundle.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
}

int CurlClient::addHandle(void* easy)
{
    return int(curl_multi_add_handle(impl_->multi, static_cast<CURL*>(easy)));
}

void CurlClient::removeHandle(void* easy)
{
    curl_multi_remove_handle(impl_->multi, static_cast<CURL*>(easy));
}

bool CurlClient::checkDone(void* asked)
{
    bool done = false;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        CURL* easy = msg->easy_handle;
        std::error_condition condition = makeCurlEasyError(int(msg->data.result));
        curl_multi_remove_handle(impl_->multi, easy);
        if (!condition) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 400)
                condition = makeHttpError(int(status));
        }
        if (easy == asked)
            done = true;
        sessions_->onTransferDone(uint64_t(reinterpret_cast<uintptr_t>(easy)), condition);
    }
    return done;
}

void createHandledCurlSession(std::shared_ptr<HandledCurlSession>& out, const std::shared_ptr<CurlClient>& client,
                              const std::string& url, CurlSessionHandler* handler,
                              const std::vector<std::string>& cookies, bool binary, int64_t resumeFrom)
{
    ConnectionInfo info;
    client->createEasyHandle(info, url, resumeFrom);
    out = std::make_shared<HandledCurlSession>(client->sessions().get(), handler, client.get(), info, cookies,
                                               binary, true);
    client->sessions()->addSession(out);
}

} // namespace Network
} // namespace Vesku
