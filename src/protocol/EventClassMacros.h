#pragma once

#include "protocol/BaseEvent.h"
#include "protocol/ServerEventCode.h"

// Shapes of the small event and reply classes, so that a family of them is
// one declarative list.

// A class without payload of its own: listeners read BaseEvent::data.
#define PROTOCOL_PLAIN_EVENT_CLASS(Class, Code)                   \
    class Class : public BaseEvent {                              \
    public:                                                       \
        explicit Class(const core::Amf& message)                  \
            : BaseEvent(message, toInt(ServerEventCode::Code)) {} \
    };

// A class whose payload is one record read from the message by its field
// list (each field F(index, "key", Type, getter)).
#define PROTOCOL_RECORD_EVENT_CLASS(Class, Code, LIST)                 \
    class Class : public BaseEvent {                                   \
        AMF_RECORD_EVENT_CLASS(Class, ServerEventCode::Code, LIST)     \
    };

// A class holding one value read from the message itself by `reader` and
// handed to its setter; listeners use the getter.
#define PROTOCOL_VALUE_EVENT_CLASS(Class, Code, Type, getter, setter, reader) \
    class Class : public BaseEvent {                                          \
    public:                                                                   \
        explicit Class(const core::Amf& message)                              \
            : BaseEvent(message, toInt(ServerEventCode::Code))                \
        {                                                                     \
            setter(reader(message));                                          \
        }                                                                     \
        virtual const Type& getter() const { return value_; }                 \
        virtual void setter(const Type& value)                                \
        {                                                                     \
            if (&value != &value_)                                            \
                value_ = value;                                               \
        }                                                                     \
                                                                              \
    private:                                                                  \
        Type value_;                                                          \
    };

// One field "dummy" that the server never sends: the kind is the message.
#define PROTOCOL_DUMMY_FIELD(F) F(0, "dummy", int32_t, dummy)
#define PROTOCOL_DUMMY_BOOL_FIELD(F) F(0, "dummy", bool, dummy)
