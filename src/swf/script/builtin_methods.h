#pragma once

#include "swf/script/member_table.h"

namespace gameswf {

// The five process-wide built-in method tables: members every object
// answers (0), those of sprite instances (1), numbers (2), booleans (3) and
// strings (4). The first player fills them, the last one clears them; a
// table never filled counts as empty.
enum builtin_table_index {
    BUILTIN_OBJECT_METHODS = 0,
    BUILTIN_SPRITE_METHODS = 1,
    BUILTIN_NUMBER_METHODS = 2,
    BUILTIN_BOOLEAN_METHODS = 3,
    BUILTIN_STRING_METHODS = 4,
    BUILTIN_TABLE_COUNT = 5,
};

// The table for filling; none for an index outside 0 to 4.
member_table* builtin_methods(int index);
// The entry of a name, or none when the table is empty or lacks it.
const as_value* find_builtin_method(int index, const swf_string& name);
// Empties all five tables (their values release what they hold).
void clear_builtin_methods();

}  // namespace gameswf
