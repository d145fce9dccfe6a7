#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Amf.h"
#include "data/AmfRecord.h"
#include "protocol/ServerEventCode.h"

// The common base of every server event and command reply. It keeps a copy of
// the message and what every message may carry; subclasses read their payload
// from the same message after it. Held by shared pointer only.
class BaseEvent {
public:
    using List = std::vector<std::shared_ptr<BaseEvent>>;

    BaseEvent(const core::Amf& message, int32_t code);
    BaseEvent(const BaseEvent&) = default;
    BaseEvent& operator=(const BaseEvent&) = default;
    // Virtual so that a holder of the base pointer can never destroy only the
    // base part.
    virtual ~BaseEvent() = default;

    // Set by a consumer that has already folded this event into other work,
    // so that it is not acted on a second time.
    virtual bool isConsumed() const { return consumed; }
    virtual void setConsumed(bool value) { consumed = value; }

    bool consumed = false;
    // Deep copy of the message the event was built from.
    core::Amf data;
    // The server event code (ServerEventCode) or reply code; the factory may
    // replace it for classes that share a constructor.
    int32_t code = 0;
    // The message's "evt" as text.
    std::string name;
    // For an event that came inside a command's reply: that command's name.
    std::string commandName;
    int32_t seq = 0;
    // Server time at which the message arrived.
    double time = 0.0;
    // The key under which the event stood in the "events" list it came in.
    int32_t position = 0;
    // True unless the message carries a "status" that reads false.
    bool status = true;
    std::shared_ptr<List> subEvents;
    std::shared_ptr<List> events;
};

// An event class with typed properties read by name from its own message
// (property 0 is BaseEvent's consumed flag, so the list starts at 1):
//   class AreaBotsEvent : public BaseEvent {
//       AMF_EVENT_CLASS(AreaBotsEvent, ServerEventCode::AreaBots, AREA_BOTS_PROPERTIES)
//   };
#define AMF_EVENT_CLASS(TypeName, eventCode, LIST)                           \
public:                                                                      \
    explicit TypeName(const core::Amf& message)                              \
        : BaseEvent(message, static_cast<int32_t>(eventCode))                \
    {                                                                        \
        readProperties(message);                                             \
    }                                                                        \
    AMF_PROPERTIES(TypeName, LIST)

// An event class whose payload is one record read by its field list from the
// event's own message; listeners read it through the typed getters.
#define AMF_RECORD_EVENT_CLASS(TypeName, eventCode, LIST)     \
public:                                                       \
    explicit TypeName(const core::Amf& message,               \
                      int32_t code_ = static_cast<int32_t>(eventCode)) \
        : BaseEvent(message, code_)                           \
    {                                                         \
        readFields(amfRecord_, message);                      \
    }                                                         \
    AMF_RECORD_BODY(TypeName, LIST)
