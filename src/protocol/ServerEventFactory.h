#pragma once

#include <memory>

#include "core/Amf.h"
#include "protocol/BaseEvent.h"

// Turns one element of an "events" list into the typed event object its "evt"
// names, with its server event code. Null when the message is not an object,
// has no "evt", or names a kind this client does not know: the caller skips
// it silently, so a newer server's events never break an older client.
std::shared_ptr<BaseEvent> createServerEvent(const core::Amf& message);
