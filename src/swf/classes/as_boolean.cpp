#include "swf/classes/as_boolean.h"

#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

void as_global_boolean_ctor(const call_record& fn)
{
    fn.result->set_bool(fn.nargs == 1 ? fn.arg(0).to_bool() : false);
}

void as_boolean_tostring(const call_record& fn)
{
    if (fn.this_value == nullptr)
        return;
    fn.result->set_string(fn.this_value->to_bool() ? "true" : "false");
}

void as_boolean_valueof(const call_record&) {}

} // namespace gameswf
