#include "swf/shape/strip_joiner.h"

namespace gameswf {
namespace tesselate {

namespace {

bool stripPointEqual(const point& a, const point& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

void strip_joiner::add_trapezoid(int style, const trapezoid_span& span)
{
    const point s[4] = {{span.lx0, span.y0}, {span.rx0, span.y0}, {span.lx1, span.y1}, {span.rx1, span.y1}};
    std::vector<point>& strip = strips_[style];
    if (strip.empty()) {
        strip.assign(s, s + 4);
        return;
    }
    const point p = strip[strip.size() - 2];
    const point q = strip[strip.size() - 1];
    if (stripPointEqual(p, s[0]) && stripPointEqual(q, s[1])) {
        strip.insert(strip.end(), s + 2, s + 4);
    } else if (stripPointEqual(q, s[0]) && stripPointEqual(p, s[1])) {
        strip.push_back(p);
        strip.insert(strip.end(), s + 2, s + 4);
    } else {
        strip.push_back(q);
        strip.push_back(s[0]);
        strip.insert(strip.end(), s, s + 4);
    }
}

std::vector<int16_t> strip_joiner::to_sint16(const std::vector<point>& strip)
{
    std::vector<int16_t> values;
    values.reserve(strip.size() * 2);
    for (const point& p : strip) {
        values.push_back(to_sint16(p.x));
        values.push_back(to_sint16(p.y));
    }
    return values;
}

int16_t strip_joiner::to_sint16(float v)
{
    if (!(v > -32768.0f)) {
        return -32768; // below the range, or NaN
    }
    if (v >= 32767.0f) {
        return 32767;
    }
    return static_cast<int16_t>(static_cast<int>(v));
}

} // namespace tesselate
} // namespace gameswf
