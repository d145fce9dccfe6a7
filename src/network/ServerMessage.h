#pragma once

#include <memory>
#include <vector>

class BaseEvent;

namespace core {
class Amf;
}

namespace Vesku {
namespace Network {

// The objects of one message: the reply to a waiting command first, then its
// events in list order. Every object is published with the same pack.
using ServerObject = std::shared_ptr<BaseEvent>;
using ServerPack = std::shared_ptr<std::vector<ServerObject>>;

// Main thread: advances the server clock, matches the reply to its waiting
// command and queues every object of the message on Model as
// Evt::ServerEvent {"evt", "pack"}.
void processServerMessage(const std::shared_ptr<core::Amf>& message);

} // namespace Network
} // namespace Vesku
