#include "support/LoopbackTcp.h"

#include "data/World.h"

#include <boost/asio.hpp>

#include <chrono>
#include <thread>

namespace testsupport {

struct TcpTestConnection::Impl {
    explicit Impl(boost::asio::io_context& io) : socket(io) {}
    boost::asio::ip::tcp::socket socket;
};

TcpTestConnection::TcpTestConnection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TcpTestConnection::~TcpTestConnection() { close(); }

void TcpTestConnection::write(const std::string& bytes)
{
    boost::system::error_code ec;
    boost::asio::write(impl_->socket, boost::asio::buffer(bytes), ec);
}

void TcpTestConnection::write(const std::vector<uint8_t>& bytes)
{
    write(std::string(bytes.begin(), bytes.end()));
}

std::string TcpTestConnection::read(size_t n)
{
    std::string out(n, '\0');
    boost::system::error_code ec;
    boost::asio::read(impl_->socket, boost::asio::buffer(&out[0], n), ec);
    if (ec)
        return std::string();
    return out;
}

std::vector<uint8_t> TcpTestConnection::readFrame()
{
    std::string len = read(4);
    if (len.size() != 4)
        return {};
    uint32_t n = (uint32_t(uint8_t(len[0])) << 24) | (uint32_t(uint8_t(len[1])) << 16) |
                 (uint32_t(uint8_t(len[2])) << 8) | uint32_t(uint8_t(len[3]));
    std::string payload = read(n);
    return std::vector<uint8_t>(payload.begin(), payload.end());
}

size_t TcpTestConnection::available()
{
    boost::system::error_code ec;
    size_t n = impl_->socket.available(ec);
    return ec ? 0 : n;
}

void TcpTestConnection::close()
{
    boost::system::error_code ec;
    if (impl_->socket.is_open()) {
        impl_->socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
        impl_->socket.close(ec);
    }
}

struct TcpTestServer::Impl {
    Impl() : acceptor(io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)) {}
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor;
};

TcpTestServer::TcpTestServer() : impl_(new Impl) { port_ = impl_->acceptor.local_endpoint().port(); }
TcpTestServer::~TcpTestServer() = default;

std::unique_ptr<TcpTestConnection> TcpTestServer::accept()
{
    std::unique_ptr<TcpTestConnection::Impl> c(new TcpTestConnection::Impl(impl_->io));
    impl_->acceptor.accept(c->socket);
    c->socket.set_option(boost::asio::ip::tcp::no_delay(true));
    return std::unique_ptr<TcpTestConnection>(new TcpTestConnection(std::move(c)));
}

std::string lengthField(uint32_t n)
{
    std::string s(4, '\0');
    s[0] = char(n >> 24);
    s[1] = char(n >> 16);
    s[2] = char(n >> 8);
    s[3] = char(n);
    return s;
}

std::string frameBytes(const std::vector<uint8_t>& payload)
{
    return lengthField(uint32_t(payload.size())) + std::string(payload.begin(), payload.end());
}

bool pumpUntil(const std::function<bool()>& predicate, double seconds, float frameTime)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        World::instance().update(frameTime);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void pumpFor(double seconds, float frameTime)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        World::instance().update(frameTime);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace testsupport
