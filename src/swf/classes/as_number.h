#pragma once

#include "swf/swf_string.h"

namespace gameswf {

struct call_record;

// The "Number" constructor: with exactly one argument that argument as a
// number, otherwise 0; always a plain number, also with new.
void as_global_number_ctor(const call_record& fn);
// Number "toString" (optional radix 2 to 36) and "valueOf" (no result).
void as_number_tostring(const call_record& fn);
void as_number_valueof(const call_record& fn);

// The digits of a number truncated to a signed 32-bit integer in a radix of
// 2 to 36 (upper-case letters above 9; a leading "-" for negatives, "NaN"
// for NaN); the empty text for any other radix.
swf_string number_to_radix_string(double value, int radix);

} // namespace gameswf
