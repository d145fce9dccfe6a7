#pragma once

namespace gameswf {

class as_object;
struct call_record;

// Stores the constants and functions of the global "math" object on it.
void math_init(as_object* math);

// The "math" functions: each converts its arguments to numbers (missing
// ones read as undefined, so NaN) and returns a number.
void as_math_abs(const call_record& fn);
void as_math_acos(const call_record& fn);
void as_math_asin(const call_record& fn);
void as_math_atan(const call_record& fn);
void as_math_ceil(const call_record& fn);
void as_math_cos(const call_record& fn);
void as_math_exp(const call_record& fn);
void as_math_floor(const call_record& fn);
void as_math_log(const call_record& fn);
void as_math_random(const call_record& fn);
void as_math_round(const call_record& fn);
void as_math_sin(const call_record& fn);
void as_math_sqrt(const call_record& fn);
void as_math_tan(const call_record& fn);
void as_math_atan2(const call_record& fn);
void as_math_max(const call_record& fn);
void as_math_min(const call_record& fn);
void as_math_pow(const call_record& fn);

} // namespace gameswf
