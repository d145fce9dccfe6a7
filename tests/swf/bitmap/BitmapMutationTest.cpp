#include "BitmapTestData.h"

#include "engine/CCImage.h"
#include "swf/SwfTestBytes.h"
#include "swf/bitmap_decoder.h"
#include "swf/image/rgb.h"
#include "swf/swf_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace swf_bitmap_test {

namespace {

struct Seed {
    const char* name;
    int code;
    std::vector<uint8_t> body; // after the character id
};

std::vector<Seed> seedPayloads()
{
    std::vector<uint8_t> rgba(6 * 5 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t(i * 7);
    std::vector<uint8_t> mapped = {1, 2, 3, 0, 2, 1, 0, 0, 3, 3, 2, 1, 0, 0, 0, 0};
    std::vector<uint8_t> table3 = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    std::vector<uint8_t> table4 = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    auto withTable = [&](std::vector<uint8_t> t) {
        append(t, mapped);
        return t;
    };
    std::vector<uint8_t> words(8 * 3, 0x5A);
    std::vector<uint8_t> rgb(6 * 5 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint8_t(i * 11);
    const auto jpeg = encodeJpeg(6, 5, rgb);
    std::vector<uint8_t> jpeg3;
    putU32(jpeg3, uint32_t(jpeg.size()));
    append(jpeg3, jpeg);
    append(jpeg3, deflate(std::vector<uint8_t>(30, 0x80)));
    return {
        {"lossless colour map", 20, losslessBody(3, 5, 2, withTable(table3), 3)},
        {"lossless 15-bit", 20, losslessBody(4, 3, 3, words)},
        {"lossless 32-bit", 20, losslessBody(5, 6, 5, rgba)},
        {"lossless2 colour map", 36, losslessBody(3, 5, 2, withTable(table4), 3)},
        {"lossless2 15-bit", 36, losslessBody(4, 3, 3, words)},
        {"lossless2 32-bit", 36, losslessBody(5, 6, 5, rgba)},
        {"jpeg", 21, jpeg},
        {"jpeg3", 35, jpeg3},
    };
}

std::vector<uint8_t> mutate(const std::vector<uint8_t>& body, std::mt19937& rng)
{
    std::vector<uint8_t> out = body;
    const int kind = int(rng() % 5);
    auto at = [&]() { return out.empty() ? size_t(0) : size_t(rng() % out.size()); };
    switch (kind) {
    case 0: // bit flips
        for (int i = 0, n = 1 + int(rng() % 8); i < n && !out.empty(); ++i)
            out[at()] ^= uint8_t(1u << (rng() % 8));
        break;
    case 1: // cut
        out.resize(at());
        break;
    case 2: // size and count fields near the front
        for (int i = 0, n = 1 + int(rng() % 3); i < n && !out.empty(); ++i)
            out[std::min<size_t>(at() % 8, out.size() - 1)] = uint8_t(rng());
        break;
    case 3: // bytes inserted
        for (int i = 0, n = 1 + int(rng() % 16); i < n; ++i)
            out.insert(out.begin() + long(at()), uint8_t(rng()));
        break;
    default: // a run overwritten
        for (size_t i = at(), n = rng() % 32; i < out.size() && n > 0; ++i, --n)
            out[i] = uint8_t(rng());
        break;
    }
    return out;
}

} // namespace

// Seeded mutations of every bitmap kind: each decode ends inside its tag
// with a consistent image or none, never reading or writing out of bounds.
TEST(BitmapMutation, MutatedBitmapTagsDecodeWithinBounds)
{
    constexpr int kCasesPerSeed = 300;
    const auto seeds = seedPayloads();
    for (size_t s = 0; s < seeds.size(); ++s) {
        std::mt19937 rng(uint32_t(1000 + s));
        for (int i = 0; i < kCasesPerSeed; ++i) {
            const auto body = i == 0 ? seeds[s].body : mutate(seeds[s].body, rng);
            std::vector<uint8_t> payload;
            putU16(payload, 1);
            append(payload, body);
            swf_test::BitWriter w;
            w.tag(seeds[s].code, payload, true);
            w.raw(std::vector<uint8_t>(16, 0x78)); // bytes after the tag
            swf_test::MemoryStream stream(w.bytes());
            ASSERT_EQ(stream.in.open_tag(), seeds[s].code);
            const int end = stream.in.get_tag_end_position();
            if (seeds[s].code == 20) {
                stream.in.read_u16();
                auto image = gameswf::bitmap_decoder::read_lossless(&stream.in);
                ASSERT_TRUE(image);
                if (image->m_data) {
                    EXPECT_LE(uint64_t(image->m_width) * uint64_t(image->m_height),
                              gameswf::bitmap_decoder::k_max_bitmap_pixels);
                }
            } else {
                auto image = gameswf::bitmap_decoder::read_bitmap_image(&stream.in, seeds[s].code, nullptr);
                ASSERT_TRUE(image);
                if (image->getData()) {
                    EXPECT_GT(image->getWidth(), 0);
                    EXPECT_GT(image->getHeight(), 0);
                    EXPECT_LE(image->getDataSize(), gameswf::bitmap_decoder::k_max_bitmap_pixels * 4);
                }
            }
            EXPECT_LE(stream.in.get_position(), end) << seeds[s].name << " case " << i;
        }
    }
}

} // namespace swf_bitmap_test
