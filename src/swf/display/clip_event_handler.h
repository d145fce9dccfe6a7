#pragma once

#include "swf/display/event_id.h"
#include "swf/script/as_value.h"

namespace gameswf {

// One clip action of a place tag: the event it answers (with the key code of
// a key-press record) and the compiled handler. A clip placed by the tag
// gets the handler as the member named after the event.
struct clip_event_handler {
    clip_event_handler() = default;
    clip_event_handler(const event_id& event, const as_value& method) : m_event(event), m_method(method) {}

    event_id m_event;
    as_value m_method;
};

}  // namespace gameswf
