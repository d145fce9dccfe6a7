#include "engine/CCData.h"
#include "engine/CCFileData.h"
#include "engine/CCTransform.h"
#include "engine/CCValueParsing.h"
#include "engine/ccColor3B.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;

TEST(ValueTypes, PointAndSizeFromBraces)
{
    struct Case { const char* text; CCPoint expected; };
    const Case cases[] = {
        {"{3,4}", {3, 4}},
        {"{ 1.5 , 2 }", {1.5f, 2}},
        {"{-2.25,1e2}", {-2.25f, 100}},
        {"{x,4}", {0, 4}},           // a part with no number reads as 0
        {"{3}", {0, 0}},
        {"{,4}", {0, 0}},
        {"{3,}", {0, 0}},
        {"{1,2,3}", {0, 0}},
        {"{{1,2}}", {0, 0}},
        {"{}", {0, 0}},
        {"", {0, 0}},
        {"3,4", {0, 0}},
        {"}3,4{", {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cocos2d::pointFromString(c.text), c.expected) << c.text;
        const CCSize s = cocos2d::sizeFromString(c.text);
        EXPECT_EQ(s, CCSize(c.expected.x, c.expected.y)) << c.text;
    }
    std::vector<std::string> parts{"left over"};
    EXPECT_FALSE(cocos2d::splitBracedPair(static_cast<const char*>(nullptr), parts));
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(cocos2d::splitBracedPair("junk{a,b}junk", parts));
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(cocos2d::splitBracedPair("{a,b,c}", parts));
    EXPECT_TRUE(parts.empty());
}

TEST(ValueTypes, RectFromBraces)
{
    struct Case { const char* text; CCRectangle expected; };
    const Case cases[] = {
        {"{{0,0},{32,16}}", {0, 0, 32, 16}},
        {"{{1.5,-2},{ 3 , 4 }}", {1.5f, -2, 3, 4}},
        {"{{0,0},{32,16}", {0, 0, 0, 0}},      // a closing brace missing
        {"{{0,0}{32,16}}", {0, 0, 0, 0}},      // no comma between the pairs
        {"{{0},{32,16}}", {0, 0, 0, 0}},
        {"{{0,0},{32,16,1}}", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cocos2d::rectFromString(c.text), c.expected) << c.text;
}

TEST(ValueTypes, TransformComposeInvertApply)
{
    const cocos2d::CCTransform scale(2, 0, 0, 3, 0, 0);
    const cocos2d::CCTransform move(1, 0, 0, 1, 10, 20);
    // Scale first, then move.
    const auto t = scale.concat(move);
    EXPECT_EQ(t.apply(CCPoint(1, 1)), CCPoint(12, 23));
    // Move first, then scale.
    EXPECT_EQ(move.concat(scale).apply(CCPoint(1, 1)), CCPoint(22, 63));
    const CCPoint back = t.invert().apply(CCPoint(12, 23));
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);
    EXPECT_EQ(cocos2d::transformIdentity.apply(CCPoint(5, -7)), CCPoint(5, -7));

    const auto singular = cocos2d::CCTransform(0, 0, 0, 0, 1, 1).invert();
    const CCPoint p = singular.apply(CCPoint(1, 1));
    EXPECT_FALSE(std::isfinite(p.x));
}

TEST(ValueTypes, NamedColours)
{
    EXPECT_EQ(cocos2d::engineColors::orange, (cocos2d::ccColor3B{255, 127, 0}));
    EXPECT_EQ(cocos2d::engineColors::gray, (cocos2d::ccColor3B{166, 166, 166}));
}

TEST(ValueTypes, DataReleasesByOwnership)
{
    // Not owned: the bytes outlive the holder, and the keeper goes last.
    static uint8_t external[1 << 20];
    auto keeper = std::make_shared<int>(7);
    std::weak_ptr<int> watch = keeper;
    {
        auto d = std::make_shared<cocos2d::CCData>(0, external, sizeof external, std::move(keeper));
        (void)d;
    }
    EXPECT_TRUE(watch.expired());
    external[0] = 1; // still ours

    // Owned kinds are released the way they were allocated (ASan would tell).
    auto m = std::make_shared<cocos2d::CCData>(1, static_cast<uint8_t*>(std::malloc(16)), 16);
    auto n = std::make_shared<cocos2d::CCData>(2, new uint8_t[16], 16);
    m.reset();
    n.reset();

    auto c = cocos2d::CCData::copyOf("abc", 3);
    ASSERT_EQ(c->size, 3u);
    EXPECT_EQ(c->bytes[2], 'c');

    cocos2d::CCFileData empty;
    EXPECT_EQ(empty.getBytes(), nullptr);
    EXPECT_EQ(empty.getSize(), 0u);
}

} // namespace
