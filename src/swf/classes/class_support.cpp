#include "swf/classes/class_support.h"

#include <cfloat>
#include <cmath>

#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/call_record.h"

namespace gameswf {

void store_class_method(as_object* obj, const char* name, as_c_function_ptr routine)
{
    store_class_member(obj, name, as_value(routine));
}

void store_class_member(as_object* obj, const char* name, const as_value& value)
{
    if (obj == nullptr)
        return;
    as_value v(value);
    v.set_flags(AS_DONT_ENUM);
    obj->set_own_member(name, v);
}

smart_ptr<as_object> resolve_call_target(const call_record& fn, const as_value& target)
{
    as_object* current = fn.env != nullptr ? fn.env->get_target() : nullptr;
    if (current == nullptr)
        return smart_ptr<as_object>(target.to_object());
    return as_environment::find_target(current, target);
}

float finite_float(double value)
{
    // Compared before narrowing: a double beyond the float range has no
    // defined float value.
    if (!(std::fabs(value) <= double(FLT_MAX)))
        return 0.0f;
    return float(value);
}

} // namespace gameswf
