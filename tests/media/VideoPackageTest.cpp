#include "engine/CCData.h"
#include "media/VideoPackage.h"

#include "FrameVideos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace video_package_test {

cocos2d::CCPoint pointOf(float x, float y) { return cocos2d::CCPoint(x, y); }

} // namespace video_package_test

using video_package_test::pointOf;

TEST(VideoPackage, NamesKeysAndBaseNames)
{
    struct KeyCase {
        std::string url;
        bool png;
        std::string key;
    };
    const std::vector<KeyCase> keys = {
        {"static/data/arena/magic_shield_flv.tar", false, "static/data/arena/magic_shield_flv/atlas.pvr.ccz"},
        {"static/data/arena/magic_shield_flv.tar", true, "static/data/arena/magic_shield_flv/atlas.PNG"},
        // Only the file name's extension goes: folders with dots stay apart.
        {"v1.2/a_flv.tar", false, "v1.2/a_flv/atlas.pvr.ccz"},
        {"v1.2/noext", false, "v1.2/noext/atlas.pvr.ccz"},
        {"x.y.z", true, "x.y/atlas.PNG"},
    };
    for (const auto& c : keys)
        EXPECT_EQ(VideoPackage::textureKey(c.url, c.png), c.key) << c.url;

    EXPECT_EQ(VideoPackage::baseName("static/data/arena/magic_shield_flv.tar").value_or("?"), "magic_shield");
    EXPECT_EQ(VideoPackage::baseName("charges/pers_a_flv.tar").value_or("?"), "pers_a");
    EXPECT_EQ(VideoPackage::baseName("a_flv.tar/b_flv.tar").value_or("?"), "b");
    EXPECT_EQ(VideoPackage::baseName("flag1_flv.tar").value_or("?"), "flag1");
    EXPECT_FALSE(VideoPackage::baseName("static/data/arena/video.tar").has_value());

    struct NameCase {
        int32_t index;
        std::string name;
    };
    const std::vector<NameCase> names = {{0, "fx0001.png"},   {8, "fx0009.png"},   {9, "fx0010.png"},
                                         {98, "fx0099.png"},  {99, "fx0100.png"},  {998, "fx0999.png"},
                                         {999, "fx1000.png"}, {12344, "fx12345.png"}, {2147483647, "fx2147483648.png"}};
    for (const auto& c : names)
        EXPECT_EQ(VideoPackage::frameName("fx", c.index), c.name) << c.index;
}

TEST(VideoPackage, OffsetTextsParseOnlyAsTwoFiniteNumbers)
{
    struct Case {
        std::string text;
        bool valid;
        float x, y;
    };
    const std::vector<Case> cases = {
        {"12.5;-3", true, 12.5f, -3.0f}, {"0;0", true, 0, 0},       {" +4 ;\t6 ", true, 4, 6},
        {"-0.25;.5", true, -0.25f, 0.5f}, {"12.5", false, 0, 0},    {"", false, 0, 0},
        {";", false, 0, 0},              {"1;", false, 0, 0},       {";1", false, 0, 0},
        {"1;2;3", false, 0, 0},          {"nan;1", false, 0, 0},    {"1;inf", false, 0, 0},
        {"1e3;2", false, 0, 0},          {"1e999;0", false, 0, 0},  {"0x10;1", false, 0, 0},
        {"1 2;3", false, 0, 0},          {"4e38;0", false, 0, 0},   {"1,5;2", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto point = VideoPackage::parseOffset(c.text);
        EXPECT_EQ(point.has_value(), c.valid) << c.text;
        if (point && c.valid) {
            EXPECT_EQ(*point, pointOf(c.x, c.y)) << c.text;
        }
    }
}

TEST(VideoPackage, ReadsTheMembersOfAWrittenPackage)
{
    for (bool png : {false, true}) {
        SCOPED_TRACE(png);
        figures::FrameVideoSpec spec{"a/fire_flv.tar", 5, 8, 8, png, "3;-7.5"};
        const auto bytes = figures::frameVideoPackage(7, spec);
        const auto archive = cocos2d::CCData::copyOf(bytes.data(), bytes.size());
        const VideoPackage package = VideoPackage::read(archive, png);
        ASSERT_TRUE(package.image);
        ASSERT_TRUE(package.atlas);
        ASSERT_TRUE(package.offset.has_value());
        EXPECT_EQ(*package.offset, pointOf(3.0f, -7.5f));
        // The other image member is not there.
        EXPECT_FALSE(VideoPackage::read(archive, !png).image);
        EXPECT_FALSE(VideoPackage::read(nullptr, png).image);
    }
}
