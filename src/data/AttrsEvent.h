#pragma once

#include "data/AmfRecord.h"
#include "protocol/BaseEvent.h"
#include "protocol/ServerEventCode.h"

// An event whose members, besides "evt", "seq" and "time", are attribute
// names with their new values. Everything else stays in the table, "status"
// included when the server sends it.
class AttrsEvent : public BaseEvent {
public:
    AttrsEvent(const core::Amf& message, ServerEventCode code) : BaseEvent(message, toInt(code))
    {
        AmfMap<int32_t> attrs = readAmfMap<int32_t>(message);
        attrs.erase("evt");
        attrs.erase("seq");
        attrs.erase("time");
        setAttributes(attrs);
    }

    const AmfMap<int32_t>& getAttributes() const { return attributes_; }
    void setAttributes(const AmfMap<int32_t>& attributes) { attributes_ = attributes; }

private:
    AmfMap<int32_t> attributes_;
};
