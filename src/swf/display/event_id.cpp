#include "swf/display/event_id.h"

#include "swf/swf_string.h"

namespace gameswf {

namespace {

const swf_string* eventNameTable()
{
    static const swf_string names[event_id::EVENT_COUNT] = {
#define GAMESWF_EVENT_NAME(number, code, name) swf_string(name),
        GAMESWF_EVENT_TABLE(GAMESWF_EVENT_NAME)
#undef GAMESWF_EVENT_NAME
    };
    return names;
}

}  // namespace

const swf_string& get_event_name(int id)
{
    if (id < 0 || id >= event_id::EVENT_COUNT) {
        return eventNameTable()[event_id::INVALID];
    }
    return eventNameTable()[id];
}

const swf_string& event_id::get_function_name() const
{
    return get_event_name(m_id);
}

}  // namespace gameswf
