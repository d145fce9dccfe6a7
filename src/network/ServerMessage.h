#pragma once

#include <memory>
#include <vector>

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {

// Until the typed protocol events exist, the objects of a message travel as
// their AMF values: the reply as the message itself, each pushed event as
// its element of "events". The pack holds them all, the reply first.
using ServerObject = std::shared_ptr<core::Amf>;
using ServerPack = std::shared_ptr<std::vector<ServerObject>>;

// Main thread: advances the server clock, matches the reply to its waiting
// command and queues every object of the message on Model as
// Evt::ServerEvent {"evt", "pack"}.
void processServerMessage(const std::shared_ptr<core::Amf>& message);

} // namespace Network
} // namespace Vesku
