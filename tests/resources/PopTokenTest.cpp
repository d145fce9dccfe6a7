#include <gtest/gtest.h>

#include "resources/StringUtils.h"

TEST(PopToken, TakesThePartBeforeTheFirstSeparator)
{
    struct Case {
        std::string text;
        std::string head;
        std::string rest;
    };
    const Case cases[] = {
        {"a}b}c", "a", "b}c"},
        {"abc", "abc", ""},
        {"}x", "", "x"},
        {"x}", "x", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(popToken(text, '}'), c.head) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}
