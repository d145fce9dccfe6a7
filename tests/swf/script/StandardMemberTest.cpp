#include "swf/script/standard_member.h"

#include <gtest/gtest.h>

namespace standard_member_test {

using namespace gameswf;

TEST(StandardMemberTest, NamesMapToIdsWithoutRegardToCase)
{
    struct Case {
        const char* name;
        int id;
    };
    const Case cases[] = {
        {"_x", 0},
        {"_X", 0},
        {"currentframe", 4},
        {"_currentframe", -1},  // the movie-clip spelling is no standard member
        {"totalframes", 5},
        {"_TOTALFRAMES", -1},
        {"_xmouse", 19},
        {"_ymouse", 20},
        {"text", 22},
        {"this", 31},
        {"_this", 30},
        {".", 33},
        {"..", 34},
        {"_global", 36},
        {"onMouseMove", 39},
        {"ONMOUSEMOVE", 39},
        {"", -1},
        {"mysteryquality", -1},
        {"_x ", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(find_standard_member(swf_string(c.name))), c.id) << c.name;
}

TEST(StandardMemberTest, EveryIdHasItsNameAndPropertyIndexNamesLeadToThem)
{
    EXPECT_EQ(int(STANDARD_MEMBER_COUNT), 40);
    EXPECT_EQ(find_standard_member("password"), M_PASSWORD);
    EXPECT_EQ(find_standard_member("backgroundColor"), M_BACKGROUNDCOLOR);
    // Property numbers reach standard members through their names; 19 names
    // none, and 20 and 21 are the mouse coordinates.
    for (int i = 0; i < property_index_count; ++i) {
        const standard_member id = find_standard_member(property_index_names[i]);
        if (i < 19)
            EXPECT_EQ(int(id), i) << i;
        else if (i == 19)
            EXPECT_EQ(id, M_INVALID_MEMBER);
        else
            EXPECT_EQ(int(id), i - 1) << i;
    }
    EXPECT_EQ(property_index_names[19], "mysteryquality");
}

} // namespace standard_member_test
