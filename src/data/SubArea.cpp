#include "data/SubArea.h"

#include <climits>
#include <cstdlib>

namespace subarea_detail {

// A decimal integer from the start of the text as the C library reads one
// (blanks, then a sign, then digits), 0 without digits, clamped to 32 bits.
int32_t leadingInteger(const std::string& text)
{
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return int32_t(v);
}

} // namespace subarea_detail

boost::optional<std::pair<int32_t, int32_t>> SubArea::windowSize() const
{
    const std::string& text = size();
    size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
        return boost::none;
    return std::make_pair(subarea_detail::leadingInteger(text.substr(0, comma)),
                          subarea_detail::leadingInteger(text.substr(comma + 1)));
}
