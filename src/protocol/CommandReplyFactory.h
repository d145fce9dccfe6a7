#pragma once

#include <memory>
#include <string>

#include "core/Amf.h"
#include "protocol/BaseEvent.h"

// Turns the reply to a command of this client into its typed reply object,
// chosen by the name of the command that was sent (never by the reply's
// contents); CommonReply for a command without a class of its own. The
// object's BaseEvent::name is the command name. Never null.
std::shared_ptr<BaseEvent> createCommandReply(const std::string& commandName, const core::Amf& reply);
