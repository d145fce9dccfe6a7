#pragma once

#include <cstdint>
#include <vector>

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {

// Mixed into sessions that carry AMF3 messages.
class AmfSender {
public:
    virtual ~AmfSender() = default;
    // Sends the bytes as one message.
    virtual void sendBytes(std::vector<uint8_t>&& bytes) = 0;
    // Encodes the value with a fresh string table (each message starts a new
    // one) and sends it as one message.
    void sendAmf(const core::Amf& value);
};

} // namespace Network
} // namespace Vesku
