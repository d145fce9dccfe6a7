#include "swf/classes/random_generator.h"

#include <gtest/gtest.h>

namespace random_generator_test {

using gameswf::random_generator;

TEST(RandomGeneratorTest, StepsFromTheStartStateAsTheMultiplyWithCarryRuleGives)
{
    random_generator::reset();
    EXPECT_EQ(random_generator::index(), 7);
    EXPECT_EQ(random_generator::carry(), 362436u);
    // The first step wraps the index from 7 to 0 and replaces Q[0].
    const uint32_t first = random_generator::next();
    EXPECT_EQ(random_generator::index(), 0);
    EXPECT_EQ(first, 3168642946u);
    EXPECT_EQ(random_generator::state_word(0), first);
    EXPECT_EQ(random_generator::state_word(1), 2078538413u);

    const uint32_t expected[] = {3180673740u, 3939981913u, 2132033537u, 3233235308u,
                                 369474450u,  1306789115u, 3190790101u, 2065719489u, 496047865u};
    for (uint32_t e : expected)
        EXPECT_EQ(random_generator::next(), e);
    EXPECT_EQ(random_generator::index(), 1);
    EXPECT_EQ(random_generator::carry(), 530620694u);

    random_generator::reset();
    EXPECT_EQ(random_generator::next(), first);
}

} // namespace random_generator_test
