#include "network/TcpClient.h"

#include "network/SessionManager.h"
#include "network/TcpSession.h"


namespace Vesku {
namespace Network {

TcpClient::TcpClient(const std::shared_ptr<boost::asio::io_context>& io)
    : ioContext_(io), sessions_(std::make_shared<SessionManager>())
{
}

TcpClient::~TcpClient()
{
    sessions_.reset();
}

void TcpClient::connect(const std::shared_ptr<TcpSession>& session, const std::string& host, int port,
                        std::function<void(const std::error_condition&)> onResolveFailed)
{
    if (session)
        session->connect(host, port, std::move(onResolveFailed));
}

} // namespace Network
} // namespace Vesku
