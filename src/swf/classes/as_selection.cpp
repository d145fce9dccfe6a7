#include "swf/classes/as_selection.h"

#include "swf/classes/class_support.h"
#include "swf/display/event_id.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

as_selection::as_selection(player* p) : as_object(p) {}

as_selection::~as_selection() = default;

bool as_selection::is(int type_id) const
{
    return type_id == AS_SELECTION || type_id == AS_OBJECT;
}

as_selection* as_selection::make_global(player* p)
{
    as_selection* selection = new as_selection(p);
    store_class_method(selection, "setFocus", &as_selection_setfocus);
    return selection;
}

void as_selection_setfocus(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_SELECTION) || fn.nargs < 1)
        return;
    smart_ptr<as_object> target = resolve_call_target(fn, fn.arg(0));
    if (target == nullptr || !target->is(AS_CHARACTER)) {
        fn.result->set_bool(false);
        return;
    }
    target->on_event(event_id(event_id::SETFOCUS));
    fn.result->set_bool(true);
}

} // namespace gameswf
