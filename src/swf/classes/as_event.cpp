#include "swf/classes/as_event.h"

namespace gameswf {

as_event::as_event(player* p) : as_object(p) {}

as_event::~as_event() = default;

bool as_event::is(int type_id) const
{
    return type_id == AS_EVENT || type_id == AS_OBJECT;
}

} // namespace gameswf
