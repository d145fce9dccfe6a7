#include "swf/classes/as_math.h"

#include <cmath>

#include "swf/classes/random_generator.h"
#include "swf/script/as_object.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

double mathArg(const call_record& fn, int i)
{
    return fn.arg(i).to_number();
}

void mathStore(as_object* math, const char* name, const as_value& value)
{
    as_value v(value);
    v.set_flags(AS_DONT_ENUM);
    math->set_own_member(name, v);
}

} // namespace

void as_math_abs(const call_record& fn) { fn.result->set_number(std::fabs(mathArg(fn, 0))); }
void as_math_acos(const call_record& fn) { fn.result->set_number(std::acos(mathArg(fn, 0))); }
void as_math_asin(const call_record& fn) { fn.result->set_number(std::asin(mathArg(fn, 0))); }
void as_math_atan(const call_record& fn) { fn.result->set_number(std::atan(mathArg(fn, 0))); }
void as_math_ceil(const call_record& fn) { fn.result->set_number(std::ceil(mathArg(fn, 0))); }
void as_math_cos(const call_record& fn) { fn.result->set_number(std::cos(mathArg(fn, 0))); }
void as_math_exp(const call_record& fn) { fn.result->set_number(std::exp(mathArg(fn, 0))); }
void as_math_floor(const call_record& fn) { fn.result->set_number(std::floor(mathArg(fn, 0))); }
void as_math_log(const call_record& fn) { fn.result->set_number(std::log(mathArg(fn, 0))); }
void as_math_sin(const call_record& fn) { fn.result->set_number(std::sin(mathArg(fn, 0))); }
void as_math_sqrt(const call_record& fn) { fn.result->set_number(std::sqrt(mathArg(fn, 0))); }
void as_math_tan(const call_record& fn) { fn.result->set_number(std::tan(mathArg(fn, 0))); }

void as_math_random(const call_record& fn)
{
    fn.result->set_number(double(random_generator::next()) / 4294967295.0);
}

void as_math_round(const call_record& fn)
{
    fn.result->set_number(std::floor(mathArg(fn, 0) + 0.5));
}

void as_math_atan2(const call_record& fn)
{
    fn.result->set_number(std::atan2(mathArg(fn, 0), mathArg(fn, 1)));
}

void as_math_max(const call_record& fn)
{
    const double a = mathArg(fn, 0);
    const double b = mathArg(fn, 1);
    fn.result->set_number(a > b ? a : b);
}

void as_math_min(const call_record& fn)
{
    const double a = mathArg(fn, 0);
    const double b = mathArg(fn, 1);
    fn.result->set_number(a < b ? a : b);
}

void as_math_pow(const call_record& fn)
{
    fn.result->set_number(std::pow(mathArg(fn, 0), mathArg(fn, 1)));
}

void math_init(as_object* math)
{
    mathStore(math, "e", as_value(2.7182818284590452354));
    mathStore(math, "ln2", as_value(0.69314718055994530942));
    mathStore(math, "log2e", as_value(1.4426950408889634074));
    mathStore(math, "ln10", as_value(2.30258509299404568402));
    mathStore(math, "log10e", as_value(0.43429448190325182765));
    mathStore(math, "pi", as_value(3.14159265358979323846));
    mathStore(math, "sqrt1_2", as_value(0.70710678118654752440));
    mathStore(math, "sqrt2", as_value(1.41421356237309504880));

    struct MathFunction {
        const char* name;
        void (*routine)(const call_record&);
    };
    static const MathFunction functions[] = {
        {"abs", as_math_abs},     {"acos", as_math_acos},   {"asin", as_math_asin},     {"atan", as_math_atan},
        {"ceil", as_math_ceil},   {"cos", as_math_cos},     {"exp", as_math_exp},       {"floor", as_math_floor},
        {"log", as_math_log},     {"random", as_math_random}, {"round", as_math_round}, {"sin", as_math_sin},
        {"sqrt", as_math_sqrt},   {"tan", as_math_tan},     {"atan2", as_math_atan2},   {"max", as_math_max},
        {"min", as_math_min},     {"pow", as_math_pow}};
    for (const MathFunction& f : functions)
        mathStore(math, f.name, as_value(f.routine));
}

} // namespace gameswf
