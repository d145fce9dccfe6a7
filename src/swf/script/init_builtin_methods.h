#pragma once

namespace gameswf {

struct call_record;

// Makes each built-in method table the process is missing and adds its
// entries (a name already present is kept). The first player calls it.
void init_builtin_methods();

// The routine of the built-ins that answer undefined whatever they are
// given: it leaves the result undefined.
void as_unavailable_function(const call_record& fn);

} // namespace gameswf
