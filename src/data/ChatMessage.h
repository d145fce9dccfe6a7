#pragma once

#include "data/AmfRecord.h"
#include "protocol/BaseEvent.h"

// Server event "chatMessage", and the client's own notices in the chat.
// notice and noReport are the client's: false after reading.
#define CHAT_MESSAGE_PROPERTIES(P)                           \
    P(1, "msg", std::string, msg, Msg)                       \
    P(2, "msgTime", double, msgTime, MsgTime)                \
    P(3, "from", std::string, from, From)                    \
    P(4, "kind", int32_t, kind, Kind)                        \
    P(5, "to", AmfLongMap<std::string>, to, To)              \
    P(6, "system", std::string, system, System)              \
    P(7, "red", bool, red, Red)                              \
    P(8, "channel", int32_t, channel, Channel)               \
    P(9, "key", std::string, key, Key)                       \
    P(10, "lang", std::string, lang, Lang)                   \
    P(11, "", bool, notice, Notice)                          \
    P(12, "", bool, noReport, NoReport)

class ChatMessage : public BaseEvent {
    AMF_PROPERTIES(ChatMessage, CHAT_MESSAGE_PROPERTIES)
public:
    // A notice made by the client: every property empty.
    ChatMessage() : BaseEvent(core::Amf(), toInt(ServerEventCode::ChatMessage)) {}
    explicit ChatMessage(const core::Amf& message);
};
