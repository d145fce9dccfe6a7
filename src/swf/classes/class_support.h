#pragma once

#include <cstdint>

#include "swf/script/as_value.h"
#include "swf/script/smart_ptr.h"

namespace gameswf {

class as_object;
struct call_record;

// What the built-in classes share: how a method is stored on an instance,
// how a target argument is resolved, and the number rules of their fields.

// Stores a native method as an own member with the not-enumerated flag.
void store_class_method(as_object* obj, const char* name, as_c_function_ptr routine);
// Stores any value as an own member with the not-enumerated flag.
void store_class_member(as_object* obj, const char* name, const as_value& value);

// A target argument: a path resolved from the call environment's current
// target (the empty text meaning that target itself), or, without a current
// target, the value as an object. None when nothing is found.
smart_ptr<as_object> resolve_call_target(const call_record& fn, const as_value& target);

// The float rule: the number narrowed to a float, 0 when that is not finite.
float finite_float(double value);

} // namespace gameswf
