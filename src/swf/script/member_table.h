#pragma once

#include "swf/script/as_value.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace gameswf {

// Member names compare without regard to ASCII case and hash with the
// engine's case-insensitive hash.
typedef swf_string_hash_nocase member_name_hasher;
typedef swf_string_equal_nocase member_name_comparer;

// A members table: the key keeps the spelling under which the member was
// first stored.
typedef std::unordered_map<swf_string, as_value, member_name_hasher, member_name_comparer> member_table;

}  // namespace gameswf
