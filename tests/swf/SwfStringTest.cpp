#include "swf/swf_string.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace swf_string_test {

using gameswf::swf_string;

TEST(SwfString, ResizeMovesBetweenInlineAndHeapWithTheGrowthRule)
{
    swf_string s("0123456789");
    EXPECT_FALSE(s.is_heap());
    EXPECT_EQ(sizeof(swf_string), 24u);

    struct Step {
        int length;
        bool heap;
        int capacity;
    };
    const Step steps[] = {
        {23, false, 0},  // the marker byte doubles as the terminator
        {24, true, 32}, {40, true, 48}, {31, true, 32}, {32, true, 48}, {5, false, 0}, {0, false, 0},
    };
    for (const auto& step : steps) {
        s.set_length(step.length);
        EXPECT_EQ(s.length(), step.length);
        EXPECT_EQ(s.is_heap(), step.heap) << step.length;
        EXPECT_EQ(s.capacity(), step.capacity) << step.length;
        EXPECT_EQ(s.c_str()[step.length], 0);
        // The first ten bytes survive every resize they fit in.
        EXPECT_EQ(s.view().substr(0, 10), std::string("0123456789").substr(0, size_t(step.length)));
    }
}

TEST(SwfString, GrownBytesAreZeroAndAppendingCrossesTheInlineLimit)
{
    swf_string s("ab");
    s.set_length(5);
    EXPECT_EQ(std::string(s.c_str(), 5), std::string("ab\0\0\0", 5));
    swf_string t("abcdefghijklmnopqrstuvw");  // 23 bytes
    EXPECT_EQ(t.length(), 23);
    t += "x";
    EXPECT_TRUE(t.is_heap());
    EXPECT_EQ(t, "abcdefghijklmnopqrstuvwx");
    t += t;  // its own bytes
    EXPECT_EQ(t.length(), 48);
    EXPECT_EQ(t.substr(24), "abcdefghijklmnopqrstuvwx");
    t = t.substr(0, 3);
    EXPECT_FALSE(t.is_heap());
    EXPECT_EQ(t, "abc");
}

TEST(SwfString, ComparesByLengthAndBytes)
{
    EXPECT_EQ(swf_string("abc"), swf_string("abc"));
    EXPECT_NE(swf_string("abc"), swf_string("ABC"));
    EXPECT_NE(swf_string("a\0b", 3), swf_string("a"));
    EXPECT_LT(swf_string("ab"), swf_string("abc"));
    EXPECT_LT(swf_string("abc"), swf_string("abd"));
    EXPECT_TRUE(swf_string::equals_nocase("onPress", "ONPRESS"));
    EXPECT_FALSE(swf_string::equals_nocase("onPress", "onPres"));
    EXPECT_EQ(swf_string::compare_nocase("Apple", "banana"), -1);
}

TEST(SwfString, HashesRunFromTheLastByteToTheFirst)
{
    // h = 5381; h = h * 33 ^ byte for "ba" taken as 'a' then 'b'.
    uint32_t h = 5381;
    h = h * 33 ^ 'a';
    h = h * 33 ^ 'b';
    EXPECT_EQ(swf_string::hash("ba"), h);
    EXPECT_EQ(swf_string::hash_nocase("BA"), h);
    EXPECT_NE(swf_string::hash("BA"), h);
    EXPECT_EQ(swf_string::hash(""), 5381u);

    std::unordered_map<swf_string, int, gameswf::swf_string_hash_nocase, gameswf::swf_string_equal_nocase> members;
    members["_X"] = 1;
    members["_x"] = 2;
    EXPECT_EQ(members.size(), 1u);
    EXPECT_EQ(members["_X"], 2);
}

TEST(SwfString, TextOperations)
{
    swf_string s("Hello, World");
    EXPECT_EQ(s.find(','), 5);
    EXPECT_EQ(s.find("World"), 7);
    EXPECT_EQ(s.find("world"), -1);
    EXPECT_EQ(s.substr(7, 100), "World");
    EXPECT_EQ(s.substr(-3, 2), "He");
    EXPECT_EQ(s.substr(50), "");
    EXPECT_EQ(s.to_lower(), "hello, world");
    EXPECT_EQ(s.to_upper(), "HELLO, WORLD");
    EXPECT_EQ(swf_string("a\xC3\xA9z").utf8_length(), 3);
    swf_string moved(std::move(s));
    EXPECT_EQ(moved, "Hello, World");
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(swf_string(nullptr), "");
    EXPECT_EQ(swf_string("ab") + "cd", "abcd");
    std::string copied;
    for (char c : swf_string("xyz")) {
        copied += c;
    }
    EXPECT_EQ(copied, "xyz");
}

}  // namespace swf_string_test

#include "swf/swf_hash.h"

namespace swf_hash_test {

TEST(SwfHash, SdbmRunsFromTheMostSignificantByte)
{
    uint32_t h = 5381;
    for (uint32_t byte : {0x12u, 0x34u, 0x56u, 0x78u}) {
        h = h * 65599u + byte;
    }
    EXPECT_EQ(gameswf::swf_int_hash()(0x12345678), h);
    EXPECT_EQ(gameswf::sdbm_hash(0, 0), 5381u);
    EXPECT_NE(gameswf::swf_pointer_hash()(&h), gameswf::swf_pointer_hash()(&h + 1));
}

}  // namespace swf_hash_test
