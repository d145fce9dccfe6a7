#include "network/AmfSender.h"

#include "core/Amf.h"

namespace Vesku {
namespace Network {

void AmfSender::sendAmf(const core::Amf& value)
{
    core::AmfWriteBuffer buffer;
    core::AmfStringTable strings;
    value.encode(buffer, strings);
    std::vector<uint8_t> bytes(buffer.size());
    if (!bytes.empty())
        buffer.joinInto(bytes.data());
    sendBytes(std::move(bytes));
}

} // namespace Network
} // namespace Vesku
