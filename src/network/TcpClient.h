#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace boost {
namespace asio {
class io_context;
}
} // namespace boost

namespace Vesku {
namespace Network {

class SessionManager;
class TcpSession;

// The TCP side of the network manager: the loop, the registry of TCP
// sessions and the connecting rules.
class TcpClient {
public:
    explicit TcpClient(const std::shared_ptr<boost::asio::io_context>& io);
    ~TcpClient();

    const std::shared_ptr<boost::asio::io_context>& ioContext() const { return ioContext_; }
    const std::shared_ptr<SessionManager>& sessions() const { return sessions_; }

    // Resolves the host on the network thread (address-configured, any
    // family), connects to the addresses in the resolver's order and
    // registers the session with the first that accepts. A failed resolution
    // is handed to onResolveFailed on the network thread; when no address
    // accepts, the session is closed without a report (it never ran).
    void connect(const std::shared_ptr<TcpSession>& session, const std::string& host, int port,
                 std::function<void(const std::error_condition&)> onResolveFailed = {});

    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

private:
    std::shared_ptr<boost::asio::io_context> ioContext_;
    std::shared_ptr<SessionManager> sessions_;
};

} // namespace Network
} // namespace Vesku
