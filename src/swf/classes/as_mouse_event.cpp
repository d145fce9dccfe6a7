#include "swf/classes/as_mouse_event.h"

namespace gameswf {

as_mouse_event::as_mouse_event(player* p) : as_object(p) {}

as_mouse_event::~as_mouse_event() = default;

bool as_mouse_event::is(int type_id) const
{
    return type_id == AS_MOUSE_EVENT || type_id == AS_OBJECT;
}

} // namespace gameswf
