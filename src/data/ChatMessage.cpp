#include "data/ChatMessage.h"

ChatMessage::ChatMessage(const core::Amf& message)
    : BaseEvent(message, toInt(ServerEventCode::ChatMessage))
{
    readProperties(message);
    // Never taken from the server: they mark what the client itself did.
    setNotice(false);
    setNoReport(false);
}
