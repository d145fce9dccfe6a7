#include "swf/script/filter_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "swf/SwfTestBytes.h"

namespace filter_list_test {

// A filter of the id with its body: the leading body bytes (the colour count
// or the matrix size), then filler up to the body's length.
std::vector<uint8_t> filter(int id, const std::vector<uint8_t>& head, int body_length)
{
    std::vector<uint8_t> bytes(size_t(1 + body_length), 0xEE);
    bytes[0] = uint8_t(id);
    for (size_t i = 0; i < head.size(); ++i) {
        bytes[1 + i] = head[i];
    }
    return bytes;
}

std::vector<uint8_t> list(const std::vector<std::vector<uint8_t>>& filters)
{
    std::vector<uint8_t> bytes = {uint8_t(filters.size())};
    for (const auto& f : filters) {
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    return bytes;
}

TEST(FilterList, ConsumesEachFilterByItsId)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", list({})},
        {"drop shadow", list({filter(0, {}, 23)})},
        {"blur", list({filter(1, {}, 9)})},
        {"glow", list({filter(2, {}, 15)})},
        {"bevel", list({filter(3, {}, 27)})},
        {"gradient glow of 3", list({filter(4, {3}, 20 + 15)})},
        {"gradient bevel of 3", list({filter(7, {3}, 20 + 15)})},
        {"gradient of 0", list({filter(4, {0}, 20)})},
        {"convolution 3x3", list({filter(5, {3, 3}, 15 + 36)})},
        {"colour matrix", list({filter(6, {}, 80)})},
        {"unknown ids have no body", list({filter(8, {}, 0), filter(200, {}, 0)})},
        {"several", list({filter(1, {}, 9), filter(9, {}, 0), filter(5, {2, 1}, 15 + 8), filter(0, {}, 23)})},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = c.bytes;
        bytes.push_back(0x5A);  // what follows the list
        swf_test::MemoryStream s(bytes);
        s.in.read_uint(3);  // a partly used byte is dropped first
        s.in.set_position(0);
        gameswf::skip_filter_list(&s.in);
        EXPECT_EQ(s.in.get_position(), int(c.bytes.size())) << c.name;
        EXPECT_EQ(s.in.read_u8(), 0x5A) << c.name;
    }
}

TEST(FilterList, ListLongerThanItsTagStaysInsideTheTag)
{
    // A count of 255 colour matrices in a tag of 20 bytes.
    std::vector<uint8_t> body = {255, 6};
    body.resize(20, 0x11);
    swf_test::BitWriter w;
    w.tag(70, body);
    w.u8(0x77);
    swf_test::MemoryStream s(w.bytes());
    EXPECT_EQ(s.in.open_tag(), 70);
    gameswf::skip_filter_list(&s.in);
    EXPECT_EQ(s.in.get_position(), s.in.get_tag_end_position());
    s.in.close_tag();
    EXPECT_EQ(s.in.read_u8(), 0x77);
}

}  // namespace filter_list_test
