#pragma once

namespace gameswf {

struct call_record;

// The "Boolean" constructor: with exactly one argument that argument as a
// boolean, otherwise false; always a plain boolean, also with new.
void as_global_boolean_ctor(const call_record& fn);
// Boolean "toString" ("true" or "false") and "valueOf" (no result).
void as_boolean_tostring(const call_record& fn);
void as_boolean_valueof(const call_record& fn);

} // namespace gameswf
