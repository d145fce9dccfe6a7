#pragma once

namespace gameswf {

struct call_record;

// Builds the built-in method tables that do not exist yet and adds their
// entries (a name already present is kept). The first player calls it.
void init_builtin_methods();

// The routine of built-ins whose class is not part of this engine build: it
// leaves the result undefined.
void as_unavailable_function(const call_record& fn);

} // namespace gameswf
