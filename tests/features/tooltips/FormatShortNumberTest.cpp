#include "features/tooltips/FormatShortNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(FormatShortNumberTest, ShortensByMagnitudeDecimalsAndRounding)
{
    struct Case {
        int32_t value;
        int32_t decimals;
        bool roundUp;
        std::string text;
    };
    const Case cases[] = {
        {0, 2, false, "0"},
        {999, 2, false, "999"},
        {-999, 0, false, "-999"},
        {1000, 2, false, "1.00k"},
        {1150, 2, false, "1.15k"},
        {1150, 2, true, "1.15k"},
        {1500, 1, false, "1.5k"},
        {1501, 1, true, "1.6k"},
        {5670, 2, false, "5.67k"},
        {12345, 2, false, "12k"},
        {12001, 2, true, "13k"},
        {999999, 0, false, "999k"},
        {999999, 0, true, "1000k"},
        {-1500, 0, true, "-2k"},
        {-1500, 0, false, "-1k"},
        {1000000, 1, false, "1.0M"},
        {2500000, 0, false, "2M"},
        {2147483647, 2, false, "2.14G"},
        {2147483647, 2, true, "2.15G"},
        {-2147483647 - 1, 2, false, "-2.14G"},
        {1234, -3, false, "1k"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatShortNumber(c.value, c.decimals, c.roundUp), c.text)
            << c.value << " " << c.decimals << " " << c.roundUp;
}

} // namespace
