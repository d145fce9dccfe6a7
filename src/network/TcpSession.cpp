#include "network/TcpSession.h"

#include "core/Amf.h"
#include "network/InboundGauge.h"
#include "network/NetworkError.h"
#include "network/SessionHandler.h"
#include "network/SessionManager.h"
#include "network/TcpClient.h"

#include <boost/asio.hpp>

#include <array>
#include <cstring>

namespace Vesku {
namespace Network {

struct TcpSession::Impl {
    explicit Impl(const std::shared_ptr<boost::asio::io_context>& io) : io(io), socket(*io) { receiveArea.fill(0); }
    // The loop outlives the socket even when the session is released late.
    std::shared_ptr<boost::asio::io_context> io;
    std::array<uint8_t, ReceiveAreaSize> receiveArea;
    boost::asio::ip::tcp::socket socket;
};

namespace tcpsession_detail {

uint32_t readBigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

std::error_condition portableCondition(const boost::system::error_code& ec)
{
    return std::error_code(ec).default_error_condition();
}

} // namespace tcpsession_detail

TcpSession::TcpSession(const std::shared_ptr<TcpClient>& client, AmfSessionHandler* handler)
    : Session(client->sessions().get(), handler, Session::nextTcpSessionId()),
      impl_(new Impl(client->ioContext())),
      amfHandler_(handler)
{
}

TcpSession::~TcpSession()
{
    if (impl_->socket.is_open()) {
        boost::system::error_code ignored;
        impl_->socket.close(ignored);
    }
}

std::error_condition TcpSession::shutdown()
{
    if (impl_->socket.is_open()) {
        boost::system::error_code ec;
        impl_->socket.close(ec);
        if (ec)
            throw std::system_error(std::error_code(ec), "close");
    }
    return std::error_condition();
}

void TcpSession::abort() { shutdown(); }

std::error_condition TcpSession::start()
{
    boost::system::error_code ec;
    if (!impl_->socket.is_open())
        throw std::system_error(std::make_error_code(std::errc::not_connected), "remote_endpoint");
    auto endpoint = impl_->socket.remote_endpoint(ec);
    if (ec)
        throw std::system_error(std::error_code(ec), "remote_endpoint");
    peerAddressText_ = endpoint.address().to_string();
    startRead();
    return std::error_condition();
}

void TcpSession::startRead()
{
    std::weak_ptr<Session> weak = weak_from_this();
    impl_->socket.async_read_some(
        boost::asio::buffer(impl_->receiveArea.data(), impl_->receiveArea.size()),
        [this, weak](const boost::system::error_code& ec, size_t count) {
            std::shared_ptr<Session> keep = weak.lock();
            if (!keep)
                return;
            onRead(ec ? 1 : 0, ec ? tcpsession_detail::portableCondition(ec) : std::error_condition(), count);
        });
}

void TcpSession::onRead(int errorValue, const std::error_condition& condition, size_t count)
{
    if (errorValue) {
        // End of stream keeps asio's own "End of file" condition.
        fail(condition);
        return;
    }
    const uint8_t* area = impl_->receiveArea.data();
    if (spill_.empty()) {
        size_t used = 0;
        if (!consume(area, count, used))
            return;
        if (used < count)
            spill_.assign(area + used, area + count);
    } else {
        spill_.insert(spill_.end(), area, area + count);
        size_t used = 0;
        if (!consume(spill_.data(), spill_.size(), used))
            return;
        spill_.erase(spill_.begin(), spill_.begin() + std::ptrdiff_t(used));
    }
    if (!impl_->socket.is_open())
        return;
    if (gauge_) {
        std::weak_ptr<Session> weak = weak_from_this();
        if (gauge_->holdReading([this, weak]() {
                std::shared_ptr<Session> keep = weak.lock();
                if (keep && impl_->socket.is_open())
                    startRead();
            }))
            return;
    }
    startRead();
}

bool TcpSession::consume(const uint8_t* data, size_t size, size_t& used)
{
    used = 0;
    while (size - used >= 4) {
        uint32_t length = tcpsession_detail::readBigEndian32(data + used);
        pendingLength_ = int32_t(length);
        if (length == 0 || (length & 0x80000000u)) {
            used += 4;
            continue;
        }
        if (length > MaxMessageSize) {
            fail(makeNetworkError(SessionFailed));
            return false;
        }
        if (size - used - 4 < length)
            break;
        deliverMessage(data + used + 4, length);
        used += 4 + size_t(length);
    }
    return true;
}

void TcpSession::deliverMessage(const uint8_t* data, uint32_t length)
{
    auto message = std::make_shared<core::Amf>();
    int32_t consumed = message->decode(data, int32_t(length));
    std::error_condition condition;
    if (consumed <= 0)
        condition = makeNetworkError(UndecodableMessage);
    deliveredBytes_ = length;
    if (amfHandler_)
        amfHandler_->onAmfReceived(message, shared_from_this(), condition);
}

std::error_condition TcpSession::writeFront(Bytes& front)
{
    auto framed = std::make_shared<Bytes>(front.size() + 4);
    uint32_t n = uint32_t(front.size());
    (*framed)[0] = uint8_t(n >> 24);
    (*framed)[1] = uint8_t(n >> 16);
    (*framed)[2] = uint8_t(n >> 8);
    (*framed)[3] = uint8_t(n);
    if (n)
        std::memcpy(framed->data() + 4, front.data(), n);
    std::weak_ptr<Session> weak = weak_from_this();
    boost::asio::post(impl_->socket.get_executor(), [this, weak, framed]() {
        std::shared_ptr<Session> keep = weak.lock();
        if (!keep)
            return;
        boost::asio::async_write(impl_->socket, boost::asio::buffer(*framed),
                                 [this, weak, framed](const boost::system::error_code& ec, size_t) {
                                     std::shared_ptr<Session> keep = weak.lock();
                                     if (!keep)
                                         return;
                                     if (ec)
                                         fail(tcpsession_detail::portableCondition(ec));
                                     else
                                         onWriteDone();
                                 });
    });
    return std::error_condition();
}

void TcpSession::connect(const std::string& host, int port,
                         std::function<void(const std::error_condition&)> onResolveFailed)
{
    using boost::asio::ip::tcp;
    auto self = std::static_pointer_cast<TcpSession>(shared_from_this());
    boost::asio::post(impl_->socket.get_executor(), [self, host, port, onResolveFailed]() {
        auto resolver = std::make_shared<tcp::resolver>(self->impl_->socket.get_executor());
        resolver->async_resolve(
            host, std::to_string(port), tcp::resolver::address_configured,
            [self, resolver, onResolveFailed](const boost::system::error_code& ec, tcp::resolver::results_type results) {
                if (ec) {
                    if (onResolveFailed)
                        onResolveFailed(tcpsession_detail::portableCondition(ec));
                    return;
                }
                boost::asio::async_connect(self->impl_->socket, results,
                                           [self](const boost::system::error_code& ec, const tcp::endpoint&) {
                                               if (ec) {
                                                   // It never ran, so this does nothing:
                                                   // the game client's keep-alive reports
                                                   // the silence.
                                                   self->close();
                                                   return;
                                               }
                                               if (self->registry())
                                                   self->registry()->addSession(self);
                                           });
            });
    });
}

void TcpSession::sendBytes(std::vector<uint8_t>&& bytes) { send(std::move(bytes)); }

} // namespace Network
} // namespace Vesku
