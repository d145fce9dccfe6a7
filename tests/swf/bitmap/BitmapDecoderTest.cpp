#include "BitmapTestData.h"

#include "engine/CCImage.h"
#include "swf/SwfTestBytes.h"
#include "swf/bitmap_decoder.h"
#include "swf/image/rgb.h"
#include "swf/swf_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace swf_bitmap_test {

namespace bd = gameswf::bitmap_decoder;

// A stream opened on one tag of the given code and payload, followed by
// bytes that the decoders must never reach.
struct OpenTag {
    OpenTag(int code, const std::vector<uint8_t>& body, const std::vector<uint8_t>& after = {})
        : stream(bytesOf(code, body, after))
    {
        EXPECT_EQ(stream.in.open_tag(), code);
    }
    static std::vector<uint8_t> bytesOf(int code, const std::vector<uint8_t>& body, const std::vector<uint8_t>& after)
    {
        swf_test::BitWriter w;
        w.tag(code, body, true);
        w.raw(after);
        return w.bytes();
    }
    gameswf::swf_stream* in() { return &stream.in; }
    swf_test::MemoryStream stream;
};

using Px = std::array<int, 4>; // alpha -1 for RGB

Px pixelOf(const cocos2d::CCImage& image, int x, int y)
{
    const int bpp = image.hasAlpha() ? 4 : 3;
    const uint8_t* p = image.getData() + (size_t(y) * size_t(image.getWidth()) + size_t(x)) * size_t(bpp);
    return {p[0], p[1], p[2], bpp == 4 ? p[3] : -1};
}

Px pixelOf(const gameswf::image::rgb& image, int x, int y)
{
    const uint8_t* p = image.scanline(y) + x * 3;
    return {p[0], p[1], p[2], -1};
}

std::vector<uint8_t> withId(uint16_t id, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out;
    putU16(out, id);
    append(out, body);
    return out;
}

TEST(BitmapDecoder, LosslessFormatsGiveTheirPixels)
{
    // Format 3, 5 pixels wide: rows of 8 index bytes, the first 5 used;
    // index 3 is outside the 3-entry table.
    const std::vector<uint8_t> mapped = {
        0, 1, 2, 3, 0, 9, 9, 9, //
        2, 2, 1, 1, 0, 9, 9, 9,
    };
    std::vector<uint8_t> rgbTable = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    std::vector<uint8_t> rgbaTable = {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0};
    auto tableThen = [&](std::vector<uint8_t> table) {
        append(table, mapped);
        return table;
    };
    struct Case {
        const char* what;
        int code;
        std::vector<uint8_t> body;
        int w, h;
        std::vector<std::pair<std::array<int, 2>, Px>> expect;
    };
    const Case cases[] = {
        {"rgb colour map", 20, losslessBody(3, 5, 2, tableThen(rgbTable), 2), 5, 2,
         {{{0, 0}, {10, 20, 30, -1}}, {{2, 0}, {70, 80, 90, -1}}, {{3, 0}, {0, 0, 0, -1}}, {{4, 1}, {10, 20, 30, -1}}}},
        {"rgba colour map", 36, losslessBody(3, 5, 2, tableThen(rgbaTable), 2), 5, 2,
         {{{1, 0}, {40, 50, 60, 128}}, {{3, 0}, {0, 0, 0, 0}}, {{0, 1}, {70, 80, 90, 0}}}},
        {"rgb 15-bit", 20, losslessBody(4, 1, 2, {0x7F, 0xFF, 0, 0, 0x7C, 0x00, 0, 0}), 1, 2,
         {{{0, 0}, {0xF8, 0xF8, 0xF8, -1}}, {{0, 1}, {0xF8, 0, 0, -1}}}},
        {"rgba 15-bit", 36, losslessBody(4, 1, 1, {0x03, 0xE0, 0, 0}), 1, 1, {{{0, 0}, {0, 0xF8, 0, 255}}}},
        {"rgb 32-bit", 20, losslessBody(5, 1, 1, {0x00, 0x10, 0x20, 0x30}), 1, 1, {{{0, 0}, {0x10, 0x20, 0x30, -1}}}},
        {"rgba 32-bit", 36, losslessBody(5, 2, 1, {0x80, 0x40, 0x40, 0x40, 0xFF, 1, 2, 3}), 2, 1,
         {{{0, 0}, {0x40, 0x40, 0x40, 0x80}}, {{1, 0}, {1, 2, 3, 255}}}},
        {"rgba unknown format", 36, losslessBody(7, 2, 2, {1, 2, 3}), 2, 2, {{{1, 1}, {0, 0, 0, 0}}}},
        {"rgb unknown format", 20, losslessBody(6, 2, 2, {1, 2, 3}), 2, 2, {{{1, 1}, {0, 0, 0, -1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenTag tag(c.code, withId(7, c.body));
        uint16_t id = 0;
        if (c.code == 36) {
            auto image = bd::read_bitmap_image(tag.in(), c.code, &id);
            EXPECT_EQ(id, 7);
            ASSERT_TRUE(image && image->getData());
            EXPECT_EQ(image->getWidth(), c.w);
            EXPECT_EQ(image->getHeight(), c.h);
            EXPECT_TRUE(image->hasAlpha());
            for (const auto& e : c.expect)
                EXPECT_EQ(pixelOf(*image, e.first[0], e.first[1]), e.second) << e.first[0] << "," << e.first[1];
        } else {
            tag.in()->read_u16();
            auto image = bd::read_lossless(tag.in());
            ASSERT_TRUE(image && image->m_data);
            EXPECT_EQ(image->m_width, c.w);
            EXPECT_EQ(image->m_pitch % 4, 0);
            for (const auto& e : c.expect)
                EXPECT_EQ(pixelOf(*image, e.first[0], e.first[1]), e.second) << e.first[0] << "," << e.first[1];
        }
    }
}

TEST(BitmapDecoder, HostileOrDamagedLosslessGivesTheEmptyBitmap)
{
    const std::vector<uint8_t> tiny = {1, 2, 3, 4};
    std::vector<uint8_t> truncated = losslessBody(5, 64, 64, std::vector<uint8_t>(64 * 64 * 4, 0x55));
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> corrupt = losslessBody(5, 4, 4, std::vector<uint8_t>(64, 1));
    corrupt[8] ^= 0xFF;
    corrupt[9] ^= 0xFF;
    std::vector<uint8_t> notZlib = {5, 4, 0, 4, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
    };
    const Case cases[] = {
        {"65535 x 65535", losslessBody(5, 65535, 65535, tiny)},
        {"4097 x 4097 is above 16 M pixels", losslessBody(5, 4097, 4097, tiny)},
        {"wider than any texture", losslessBody(5, 40000, 1, tiny)},
        {"zero width", losslessBody(5, 0, 10, tiny)},
        {"zero height", losslessBody(3, 10, 0, tiny, 1)},
        {"fewer bytes than the pixels", losslessBody(5, 64, 64, tiny)},
        {"cut zlib data", truncated},
        {"corrupt zlib data", corrupt},
        {"not zlib", notZlib},
        {"header only", {5, 4, 0}},
    };
    for (int code : {20, 36}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (code == 20 ? " (lossless)" : " (lossless2)"));
            OpenTag tag(code, withId(1, c.body));
            tag.in()->read_u16();
            if (code == 20) {
                auto image = bd::read_lossless(tag.in());
                ASSERT_TRUE(image);
                EXPECT_EQ(image->m_data, nullptr);
                EXPECT_EQ(image->m_width, 0);
            } else {
                auto image = bd::read_lossless2(tag.in());
                ASSERT_TRUE(image);
                EXPECT_EQ(image->getData(), nullptr);
            }
            EXPECT_LE(tag.in()->get_position(), tag.in()->get_tag_end_position());
        }
    }
    // The largest texture side recorded by the renderer bounds the bitmaps.
    bd::set_max_texture_side(64);
    EXPECT_TRUE(bd::size_acceptable(64, 64));
    EXPECT_FALSE(bd::size_acceptable(65, 1));
    bd::set_max_texture_side(0);
    EXPECT_TRUE(bd::size_acceptable(4096, 4096));
    EXPECT_FALSE(bd::size_acceptable(4096, 4097));
}

TEST(BitmapDecoder, InflationStopsAtTheTagEnd)
{
    // The zlib data continue after the tag's end: they are not read.
    const auto packed = deflate(std::vector<uint8_t>(8 * 8 * 4, 0x22));
    std::vector<uint8_t> body = {5, 8, 0, 8, 0};
    const size_t inside = packed.size() / 2;
    append(body, std::vector<uint8_t>(packed.begin(), packed.begin() + long(inside)));
    OpenTag tag(36, withId(1, body), std::vector<uint8_t>(packed.begin() + long(inside), packed.end()));
    tag.in()->read_u16();
    const int end = tag.in()->get_tag_end_position();
    auto image = bd::read_lossless2(tag.in());
    EXPECT_EQ(image->getData(), nullptr);
    EXPECT_LE(tag.in()->get_position(), end);

    // inflate_from_stream fills exactly n bytes, zeroing what the data lack.
    const auto small = deflate({1, 2, 3});
    OpenTag whole(36, small);
    std::vector<uint8_t> out(3, 9);
    EXPECT_TRUE(bd::inflate_from_stream(whole.in(), out.data(), 3));
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
    OpenTag shortData(36, small);
    std::vector<uint8_t> more(5, 9);
    EXPECT_FALSE(bd::inflate_from_stream(shortData.in(), more.data(), 5));
    EXPECT_EQ(more, (std::vector<uint8_t>{1, 2, 3, 0, 0}));
}

TEST(BitmapDecoder, JpegKindsGiveTheirPixels)
{
    const auto red = solidJpeg(8, 4, 250, 10, 10);
    {
        OpenTag tag(21, withId(3, red));
        uint16_t id = 0;
        auto image = bd::read_bitmap_image(tag.in(), 21, &id);
        EXPECT_EQ(id, 3);
        ASSERT_TRUE(image && image->getData());
        EXPECT_EQ(image->getWidth(), 8);
        EXPECT_FALSE(image->hasAlpha());
        const Px p = pixelOf(*image, 5, 2);
        EXPECT_NEAR(p[0], 250, 4);
        EXPECT_NEAR(p[1], 10, 4);
    }
    // DefineBitsJPEG3: an alpha plane of one byte per pixel; colours come
    // out multiplied by their alpha.
    std::vector<uint8_t> plane(8 * 4);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = uint8_t(i * 8);
    struct Case {
        const char* what;
        std::vector<uint8_t> alpha;
        bool hasAlpha;
        int alphaAt13, alphaAt31;
    };
    const Case cases[] = {
        {"full plane", deflate(plane), true, 104, 248},
        {"short plane: the rest opaque", deflate(std::vector<uint8_t>(20, 128)), true, 128, 255},
        {"long plane: as far as the picture", deflate(std::vector<uint8_t>(1000, 64)), true, 64, 64},
        {"plane that does not inflate", {1, 2, 3}, false, -1, -1},
        {"no plane", {}, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> body;
        putU32(body, uint32_t(red.size()));
        append(body, red);
        append(body, c.alpha);
        OpenTag tag(35, withId(4, body));
        auto image = bd::read_bitmap_image(tag.in(), 35, nullptr);
        ASSERT_TRUE(image && image->getData());
        ASSERT_EQ(image->hasAlpha(), c.hasAlpha);
        if (!c.hasAlpha)
            continue;
        const Px p13 = pixelOf(*image, 5, 1), p31 = pixelOf(*image, 7, 3);
        EXPECT_EQ(p13[3], c.alphaAt13);
        EXPECT_EQ(p31[3], c.alphaAt31);
        EXPECT_NEAR(p13[0], 250 * c.alphaAt13 / 255, 4); // premultiplied
        EXPECT_NEAR(p31[0], 250 * c.alphaAt31 / 255, 4);
    }
}

TEST(BitmapDecoder, BrokenOrHostileJpegGivesAnImageWithoutPixels)
{
    auto red = solidJpeg(8, 4, 250, 10, 10);
    // A frame header claiming 60000 x 60000 (SOF0: FF C0, length, precision,
    // height, width).
    auto huge = red;
    for (size_t i = 0; i + 9 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0xEA;
            huge[i + 6] = 0x60;
            huge[i + 7] = 0xEA;
            huge[i + 8] = 0x60;
            break;
        }
    auto cut = red;
    cut.resize(cut.size() / 3);
    // SWF's erroneous leading EOI/SOI pair is not removed: such data fail.
    std::vector<uint8_t> swfHeader = {0xFF, 0xD9, 0xFF, 0xD8};
    append(swfHeader, red);
    const std::vector<std::vector<uint8_t>> bodies = {{}, {1, 2, 3}, huge, cut, swfHeader};
    for (const auto& b : bodies) {
        for (int code : {6, 21}) {
            OpenTag tag(code, withId(2, b));
            auto image = bd::read_bitmap_image(tag.in(), code, nullptr);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->getData(), nullptr) << b.size();
        }
        // JPEG3 whose offset claims more than the tag holds.
        std::vector<uint8_t> body;
        putU32(body, 0xFFFFFFF0u);
        append(body, b);
        OpenTag tag(35, withId(2, body));
        auto image = bd::read_bitmap_image(tag.in(), 35, nullptr);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getData(), nullptr);
    }
}

} // namespace swf_bitmap_test
