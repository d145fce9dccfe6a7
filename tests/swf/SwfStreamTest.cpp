#include "swf/swf_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "swf/SwfTestBytes.h"
#include "swf/swf_file.h"

namespace swf_stream_test {

using gameswf::swf_file;
using gameswf::swf_stream;

using Source = swf_test::MemoryStream;

TEST(SwfStream, ReadsBitFieldsAndAlignsForByteReads)
{
    swf_test::BitWriter w;
    w.bits(5, 3);
    w.sbits(-3, 5);
    w.bits(1, 1);
    w.u16(0xBEEF);  // aligned: the 7 bits left are dropped
    w.u32(0x12345678);
    w.u8(0xFF);
    w.bits(0xFFFFFFFF, 32);
    w.u8(0x80);  // EncodedU32 0x4080 in three bytes
    w.u8(0x81);
    w.u8(0x01);
    w.text("name");
    w.u8(3);
    w.text("abc", false);
    w.u16(0x3C00);  // half-precision 1.0
    w.u32(0x00018000);  // 16.16 fixed 1.5
    Source s(w.bytes());
    EXPECT_EQ(s.in.read_uint(3), 5u);
    EXPECT_EQ(s.in.read_sint(5), -3);
    EXPECT_EQ(s.in.read_uint(0), 0u);
    EXPECT_TRUE(s.in.read_bool());
    EXPECT_EQ(s.in.read_u16(), 0xBEEF);
    EXPECT_EQ(s.in.read_u32(), 0x12345678u);
    EXPECT_EQ(s.in.read_s8(), -1);
    EXPECT_EQ(s.in.read_sint(32), -1);
    EXPECT_EQ(s.in.read_encoded_u32(), 0x4080u);
    EXPECT_EQ(s.in.read_string(), "name");
    EXPECT_EQ(s.in.read_string_with_length(), "abc");
    EXPECT_EQ(s.in.read_float16(), 1.0f);
    EXPECT_EQ(s.in.read_fixed(), 1.5f);
    // The source's end reads as zeros.
    EXPECT_EQ(s.in.read_u32(), 0u);
    EXPECT_EQ(s.in.read_uint(7), 0u);
    EXPECT_EQ(s.in.read_string(), "");
}

TEST(SwfStream, TagsBoundEveryReadAndCloseAtTheirEnd)
{
    swf_test::BitWriter w;
    w.tag(9, {1, 2, 3});                          // short header
    w.tag(2, std::vector<uint8_t>(70, 0xAB));     // long header
    w.tag(1, {}, true);                            // long header, empty body
    w.u16(0);                                      // End
    Source s(w.bytes());

    EXPECT_EQ(s.in.open_tag(), 9);
    EXPECT_EQ(s.in.get_tag_end_position(), 5);
    EXPECT_EQ(s.in.get_tag_bytes_left(), 3);
    EXPECT_EQ(s.in.read_u16(), 0x0201);
    EXPECT_EQ(s.in.read_u16(), 0x0003);  // half inside the tag, half beyond: zero
    EXPECT_EQ(s.in.read_u32(), 0u);
    EXPECT_EQ(s.in.get_position(), 5);
    s.in.close_tag();
    EXPECT_EQ(s.in.get_open_tag_count(), 0);

    EXPECT_EQ(s.in.open_tag(), 2);
    EXPECT_EQ(s.in.get_tag_end_position(), 5 + 6 + 70);
    EXPECT_EQ(s.in.read_u8(), 0xAB);  // closing leaves the rest unread
    s.in.close_tag();
    EXPECT_EQ(s.in.open_tag(), 1);
    s.in.close_tag();
    EXPECT_EQ(s.in.open_tag(), 0);
    s.in.close_tag();
    // Past the end of the source every tag is End.
    EXPECT_EQ(s.in.open_tag(), 0);
    s.in.close_tag();
    s.in.close_tag();  // with no tag open: nothing
    EXPECT_EQ(s.in.get_tag_end_position(), INT_MAX);
}

TEST(SwfStream, ReadAheadKeepsPositionsSeeksAndTheTagBound)
{
    // A 1,200-byte tag (more than one read-ahead) of bytes 0, 1, 2 ... and a
    // second tag after it.
    std::vector<uint8_t> body(1200);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = uint8_t(i * 7);
    swf_test::BitWriter w;
    w.tag(2, body);
    w.tag(9, {0xC3, 0x5A});
    Source s(w.bytes());
    const int bodyStart = 6;

    ASSERT_EQ(s.in.open_tag(), 2);
    EXPECT_EQ(s.in.read_uint(12), uint32_t(body[0]) << 4 | body[1] >> 4);
    EXPECT_EQ(s.in.read_uint(4), uint32_t(body[1] & 0xF));
    EXPECT_EQ(s.in.get_position(), bodyStart + 2);
    // The source is never read beyond the open tag's end ahead of need.
    EXPECT_LE(s.file->tell(), s.in.get_tag_end_position());
    // Back inside what was read ahead, and back before it.
    s.in.set_position(bodyStart + 1);
    EXPECT_EQ(s.in.read_u8(), body[1]);
    EXPECT_EQ(s.in.get_position(), bodyStart + 2);
    s.in.skip_bytes(600);
    EXPECT_EQ(s.in.get_position(), bodyStart + 602);
    EXPECT_EQ(s.in.read_u16(), uint16_t(body[602] | body[603] << 8));
    s.in.set_position(bodyStart);
    EXPECT_EQ(s.in.read_u8(), body[0]);
    // Bytes read across read-ahead refills and a large read in one piece.
    std::vector<uint8_t> got(1199);
    EXPECT_EQ(s.in.read_bytes(got.data(), 1199), 1199);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), body.begin() + 1));
    EXPECT_EQ(s.in.read_uint(8), 0u); // the tag's end
    s.in.close_tag();
    EXPECT_EQ(s.in.open_tag(), 9);
    EXPECT_EQ(s.in.read_uint(4), 0xCu);
    EXPECT_EQ(s.in.read_sint(8), int32_t(int8_t(0x35)));
    EXPECT_EQ(s.in.read_uint(4), 0xAu);
    EXPECT_EQ(s.in.read_uint(32), 0u);
    s.in.close_tag();
}

TEST(SwfStream, NestedTagIsCutToItsEnclosingTag)
{
    swf_test::BitWriter body;
    body.u16((7 << 6) | 0x3F);
    body.u32(0x7FFFFFF0);  // claims far more than the enclosing tag holds
    body.u8(0x11);
    body.u8(0x22);
    swf_test::BitWriter w;
    w.tag(39, body.bytes());
    w.u8(0x99);  // after the outer tag
    Source s(w.bytes());

    EXPECT_EQ(s.in.open_tag(), 39);
    int outer_end = s.in.get_tag_end_position();
    EXPECT_EQ(s.in.open_tag(), 7);
    EXPECT_EQ(s.in.get_tag_end_position(), outer_end);
    EXPECT_GT(s.in.get_declared_tag_end_position(), outer_end);
    uint8_t bytes[4];
    EXPECT_EQ(s.in.read_bytes(bytes, 4), 2);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0);
    s.in.skip_bytes(1000);
    EXPECT_EQ(s.in.get_position(), outer_end);
    s.in.close_tag();
    s.in.close_tag();
    EXPECT_EQ(s.in.read_u8(), 0x99);
}

TEST(SwfStream, SignedFieldsSignExtendFromTheirTopBit)
{
    struct Case {
        uint32_t raw;
        int bits;
        int32_t value;
    };
    const Case cases[] = {
        {0x1, 1, -1}, {0x0, 1, 0}, {0x10, 5, -16}, {0x0F, 5, 15}, {0x7FFFFFFF, 31, -1}, {0x40000000, 31, -1073741824},
    };
    for (const auto& c : cases) {
        swf_test::BitWriter w;
        w.bits(c.raw, c.bits);
        Source s(w.bytes());
        EXPECT_EQ(s.in.read_sint(c.bits), c.value) << c.raw << "/" << c.bits;
    }
}

}  // namespace swf_stream_test
