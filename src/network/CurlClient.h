#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace boost {
namespace asio {
class io_context;
}
} // namespace boost

namespace Vesku {
namespace Network {

struct ConnectionInfo;
class CurlSessionHandler;
class HandledCurlSession;
class SessionManager;

// Drives every HTTP(S) transfer through curl's multi-socket interface on the
// network thread: curl says which sockets to watch and when it wants a
// time-out, the I/O loop reports readiness back, and finished transfers are
// handed to their sessions through the registry.
class CurlClient {
public:
    explicit CurlClient(const std::shared_ptr<boost::asio::io_context>& io);
    ~CurlClient();

    // Fills the record with a new easy handle routed through this client's
    // sockets, with the cookie engine on and TLS verification on. Any thread.
    void createEasyHandle(ConnectionInfo& info, const std::string& url, int64_t resumeFrom);

    // Network thread: collects finished transfers; true when the given handle
    // was among them.
    bool checkDone(void* easy);
    // Network thread: starts the handle's transfer; a refusal is returned as
    // a multi-error condition number (0 when added).
    int addHandle(void* easy);
    // Network thread: detaches the handle from the multi handle (a handle
    // that is not attached is left as it is).
    void removeHandle(void* easy);

    const std::shared_ptr<boost::asio::io_context>& ioContext() const { return ioContext_; }
    const std::shared_ptr<SessionManager>& sessions() const { return sessions_; }

    // A CA bundle file added to the trusted set (the local server's own
    // authority); empty for the system's set alone. Verification stays on.
    static void setCaBundle(const std::string& path);
    static std::string caBundle();

    // The number of sockets curl has open through this client (network
    // thread).
    size_t socketCount() const;

    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;

    struct Impl;

private:
    std::shared_ptr<boost::asio::io_context> ioContext_;
    std::shared_ptr<SessionManager> sessions_;
    std::unique_ptr<Impl> impl_;
};

// The factory of the plain HTTP sessions of the downloader and the simple
// HTTP client: builds, stores in out, then registers and starts.
void createHandledCurlSession(std::shared_ptr<HandledCurlSession>& out, const std::shared_ptr<CurlClient>& client,
                              const std::string& url, CurlSessionHandler* handler,
                              const std::vector<std::string>& cookies, bool binary, int64_t resumeFrom);

} // namespace Network
} // namespace Vesku
