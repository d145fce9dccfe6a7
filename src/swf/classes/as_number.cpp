#include "swf/classes/as_number.h"

#include <climits>
#include <cstdint>

#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// Truncation to a signed 32-bit integer as the processor does it: values
// that do not fit (infinities and NaN among them) give the most negative one.
int32_t numberTruncate32(double d)
{
    if (!(d > -2147483649.0 && d < 2147483648.0))
        return INT32_MIN;
    return int32_t(d);
}

} // namespace

swf_string number_to_radix_string(double value, int radix)
{
    if (radix < 2 || radix > 36)
        return swf_string();
    if (value != value)
        return swf_string("NaN");
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const int32_t n = numberTruncate32(value);
    // The magnitude in 64 bits, so the most negative integer has one too.
    uint64_t magnitude = n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n);
    char buffer[40];
    int pos = int(sizeof(buffer));
    buffer[--pos] = 0;
    do {
        buffer[--pos] = digits[magnitude % uint64_t(radix)];
        magnitude /= uint64_t(radix);
    } while (magnitude > 0);
    if (n < 0)
        buffer[--pos] = '-';
    return swf_string(buffer + pos);
}

void as_global_number_ctor(const call_record& fn)
{
    fn.result->set_number(fn.nargs == 1 ? fn.arg(0).to_number() : 0.0);
}

void as_number_tostring(const call_record& fn)
{
    if (fn.this_value == nullptr)
        return;
    const double value = fn.this_value->to_number();
    if (fn.nargs < 1) {
        // The number's own text: "NaN", or "%.14g" in the C locale.
        as_value number(value);
        fn.result->set_string(number.to_string());
        return;
    }
    const double radix = fn.arg(0).to_number();
    const int r = (radix >= 2.0 && radix < 37.0) ? int(radix) : 0;
    fn.result->set_string(number_to_radix_string(value, r));
}

void as_number_valueof(const call_record&) {}

} // namespace gameswf
