#pragma once

#include "network/AmfSender.h"
#include "network/Session.h"

#include <functional>
#include <memory>
#include <string>

namespace Vesku {
namespace Network {

class AmfSessionHandler;
class InboundGauge;
class TcpClient;

// The game protocol over one TCP connection: each message in either
// direction is a 4-byte big-endian payload length followed by one AMF3 value.
class TcpSession : public Session, public AmfSender {
public:
    // A message longer than this fails the session instead of being buffered
    // without end (a hostile length must not exhaust memory).
    static constexpr uint32_t MaxMessageSize = 64u * 1024u * 1024u;
    static constexpr size_t ReceiveAreaSize = 4096;

    TcpSession(const std::shared_ptr<TcpClient>& client, AmfSessionHandler* handler);
    ~TcpSession() override;

    std::error_condition shutdown() override;
    std::error_condition start() override;
    std::error_condition writeFront(Bytes& front) override;
    void abort() override;
    const std::string& peerAddress() const override { return peerAddressText_; }
    void sendBytes(std::vector<uint8_t>&& bytes) override;

    // Resolves and connects on the network thread, then registers the
    // session (see TcpClient::connect).
    void connect(const std::string& host, int port, std::function<void(const std::error_condition&)> onResolveFailed);

    // Reading pauses while the gauge's backlog is over its limit (set
    // before the session connects).
    void setInboundGauge(const std::shared_ptr<InboundGauge>& gauge) { gauge_ = gauge; }

private:
    struct Impl;
    void startRead();
    void onRead(int errorValue, const std::error_condition& condition, size_t count);
    // Parses complete frames; returns false when the session failed.
    bool consume(const uint8_t* data, size_t size, size_t& used);
    void deliverMessage(const uint8_t* data, uint32_t length);

    std::unique_ptr<Impl> impl_;
    std::vector<uint8_t> spill_;
    int32_t pendingLength_ = 0;
    AmfSessionHandler* amfHandler_;
    std::string peerAddressText_;
    std::shared_ptr<InboundGauge> gauge_;
};

} // namespace Network
} // namespace Vesku
