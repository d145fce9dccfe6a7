#pragma once

#include "data/AmfRecord.h"
#include "protocol/BaseEvent.h"
#include "protocol/ServerEventCode.h"

// A server event or reply whose one payload (property 1) is a record read
// from the message object itself: the record's members sit beside "evt" and
// "seq".
template <class Record>
class RecordEvent : public BaseEvent {
public:
    RecordEvent(const core::Amf& message, ServerEventCode code)
        : BaseEvent(message, toInt(code))
    {
        setRecord(AmfValue<Record>::from(message));
    }

    const Record& getRecord() const { return record_; }
    void setRecord(const Record& record) { record_ = record; }

private:
    Record record_;
};
