#include "swf/swf_utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swf_utf8_test {

struct DecodeCase {
    std::string bytes;  // zero-terminated by std::string
    uint32_t code;
    int used;  // bytes the cursor moved
};

TEST(SwfUtf8, DecodesAndReplacesBadSequences)
{
    const DecodeCase cases[] = {
        {"A", 0x41, 1},
        {"", 0, 0},                               // a zero byte leaves the cursor
        {"\xC3\xA9", 0xE9, 2},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xC3\x28", 0xFFFD, 1},                  // cut by a non-continuation byte
        {"\xC0\x80", 0xFFFD, 2},                  // overlong NUL
        {"\xED\xA0\x80", 0xFFFD, 3},              // surrogate
        {"\xEF\xBF\xBF", 0xFFFD, 3},              // U+FFFF
        {"\xEF\xBF\xBE", 0xFFFD, 3},              // U+FFFE
        {"\xE2\x82", 0, 2},                       // cut by the terminator
        {"\x80", 0xFFFD, 1},                      // stray continuation byte
        {"\xFE", 0xFFFD, 1},
        {"\xFF", 0xFFFD, 1},
        {"\xF8\x88\x80\x80\x80", 0x200000, 5},    // five-byte form, above U+10FFFF
        {"\xFD\xBF\xBF\xBF\xBF\xBF", 0x7FFFFFFF, 6},
        {"\xF4\x90\x80\x80", 0x110000, 4},        // no limit at U+10FFFF
    };
    for (const auto& c : cases) {
        const char* cursor = c.bytes.c_str();
        EXPECT_EQ(gameswf::decode_utf8(&cursor), c.code) << testing::PrintToString(c.bytes);
        EXPECT_EQ(cursor - c.bytes.c_str(), c.used) << testing::PrintToString(c.bytes);
    }
    // The byte that cut a sequence starts the next character.
    std::string s = "\xC3\x28";
    const char* cursor = s.c_str();
    gameswf::decode_utf8(&cursor);
    EXPECT_EQ(gameswf::decode_utf8(&cursor), 0x28u);
}

TEST(SwfUtf8, EncodesOneToSixBytesAndRoundTrips)
{
    struct EncodeCase {
        uint32_t code;
        std::vector<uint8_t> bytes;
    };
    const EncodeCase cases[] = {
        {0x41, {0x41}},
        {0x7FF, {0xDF, 0xBF}},
        {0x20AC, {0xE2, 0x82, 0xAC}},
        {0x1F600, {0xF0, 0x9F, 0x98, 0x80}},
        {0x3FFFFFF, {0xFB, 0xBF, 0xBF, 0xBF, 0xBF}},
        {0x7FFFFFFF, {0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}},
        {0x80000000u, {}},
    };
    for (const auto& c : cases) {
        char buffer[8] = {};
        int index = 0;
        gameswf::encode_utf8(buffer, &index, c.code);
        ASSERT_EQ(index, int(c.bytes.size())) << c.code;
        EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + index), c.bytes) << c.code;
        if (index > 0) {
            const char* cursor = buffer;
            EXPECT_EQ(gameswf::decode_utf8(&cursor), c.code);
        }
    }
}

}  // namespace swf_utf8_test
