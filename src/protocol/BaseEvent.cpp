#include "protocol/BaseEvent.h"

BaseEvent::BaseEvent(const core::Amf& message, int32_t code_)
    : data(message), code(code_), name(message["evt"].toString()), seq(message["seq"].toInt())
{
    if (message.isArray()) {
        if (const core::Amf* s = message.find("status"))
            status = s->toBool();
    }
}
