#include "engine/CompressedData.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// windowBits 15 writes a zlib stream, 15 + 16 a gzip one.
std::vector<unsigned char> deflateBytes(const std::string& data, int windowBits)
{
    z_stream s;
    std::memset(&s, 0, sizeof s);
    EXPECT_EQ(deflateInit2(&s, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<unsigned char> out(deflateBound(&s, uLong(data.size())) + 32);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.avail_in = uInt(data.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

std::string pseudoRandom(size_t n)
{
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (auto& c : s) {
        x = x * 1103515245 + 12345;
        c = char('a' + (x >> 16) % 7);
    }
    return s;
}

std::vector<unsigned char> ccz(const std::vector<unsigned char>& stream, uint16_t type, uint16_t version,
                               uint32_t expanded)
{
    const unsigned char header[16] = {'C', 'C', 'Z', '!', uint8_t(type >> 8), uint8_t(type), uint8_t(version >> 8),
                                      uint8_t(version), 0, 0, 0, 0, uint8_t(expanded >> 24), uint8_t(expanded >> 16),
                                      uint8_t(expanded >> 8), uint8_t(expanded)};
    std::vector<unsigned char> out(16 + stream.size());
    std::memcpy(out.data(), header, 16);
    std::copy(stream.begin(), stream.end(), out.begin() + 16);
    return out;
}

} // namespace

TEST(CompressedData, InflateMemoryZlibAndGzipAcrossBufferGrowth)
{
    for (size_t size : {size_t(1), size_t(1000), size_t(262144), size_t(300000), size_t(1100000)}) {
        const std::string data = pseudoRandom(size);
        for (int bits : {15, 31}) {
            const auto packed = deflateBytes(data, bits);
            unsigned char* out = nullptr;
            const uint32_t n = cocos2d::inflateMemory(packed.data(), int32_t(packed.size()), &out);
            std::unique_ptr<unsigned char[]> owner(out);
            ASSERT_EQ(n, size) << bits;
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(std::memcmp(out, data.data(), size), 0);
        }
    }
}

TEST(CompressedData, InflateMemoryRefusesBadInput)
{
    const auto gz = deflateBytes(pseudoRandom(300000), 31);
    std::vector<unsigned char> corrupt = gz;
    corrupt[gz.size() / 2] ^= 0xFF;
    corrupt[gz.size() / 2 + 1] ^= 0x55;
    struct Case {
        const unsigned char* bytes;
        int32_t length;
    };
    const unsigned char junk[] = "not compressed at all";
    const Case cases[] = {
        {gz.data(), int32_t(gz.size() - 10)}, // truncated: no growth without end
        {gz.data(), 5},
        {junk, int32_t(sizeof junk)},
        {gz.data(), 0},
        {gz.data(), -1},
        {nullptr, 10},
    };
    for (const auto& c : cases) {
        unsigned char* out = reinterpret_cast<unsigned char*>(&out);
        EXPECT_EQ(cocos2d::inflateMemory(c.bytes, c.length, &out), 0u) << c.length;
        EXPECT_EQ(out, nullptr);
    }
    // A corrupted stream fails (or, if the damage happens to decode, never
    // claims more than it produced).
    unsigned char* out = nullptr;
    const uint32_t n = cocos2d::inflateMemory(corrupt.data(), int32_t(corrupt.size()), &out);
    delete[] out;
    EXPECT_EQ(n, 0u);
}

TEST(CompressedData, InflateMemoryCapsTheExpandedSize)
{
    // 300 MiB of zeros packs into about 300 KiB: a classic bomb.
    z_stream s;
    std::memset(&s, 0, sizeof s);
    ASSERT_EQ(deflateInit(&s, 9), Z_OK);
    std::vector<unsigned char> zeros(1 << 20, 0), packed(1 << 20);
    std::vector<unsigned char> stream;
    for (int i = 0; i < 300; ++i) {
        s.next_in = zeros.data();
        s.avail_in = uInt(zeros.size());
        do {
            s.next_out = packed.data();
            s.avail_out = uInt(packed.size());
            deflate(&s, i == 299 ? Z_FINISH : Z_NO_FLUSH);
            stream.insert(stream.end(), packed.data(), packed.data() + (packed.size() - s.avail_out));
        } while (s.avail_out == 0);
    }
    deflateEnd(&s);
    unsigned char* out = nullptr;
    EXPECT_EQ(cocos2d::inflateMemory(stream.data(), int32_t(stream.size()), &out), 0u);
    EXPECT_EQ(out, nullptr);
}

TEST(CompressedData, InflateCczHeaderRules)
{
    const std::string data = pseudoRandom(5000);
    const auto z = deflateBytes(data, 15);
    {
        const auto file = ccz(z, 0, 2, 5000);
        unsigned char* out = nullptr;
        ASSERT_EQ(cocos2d::inflateCCZ(file.data(), int32_t(file.size()), &out), 5000);
        EXPECT_EQ(std::memcmp(out, data.data(), 5000), 0);
        std::free(out);
    }
    struct Case {
        std::vector<unsigned char> file;
        bool touchesOut; // refused after the header was accepted
    };
    std::vector<unsigned char> badSignature = ccz(z, 0, 0, 5000);
    badSignature[3] = '?';
    const Case cases[] = {
        {ccz(z, 0, 3, 5000), false},                        // version above 2
        {ccz(z, 1, 0, 5000), false},                        // compression type 1
        {badSignature, false},
        {std::vector<unsigned char>(z.begin(), z.begin() + 10), false},
        {ccz(z, 0, 0, 0x7FFFFFFF), false},                  // hostile length, refused before allocating
        {ccz(z, 0, 0, 4999), true},                         // output does not fit
        {ccz(z, 0, 0, 6000), true},                         // data shorter than the header claims
        {ccz(std::vector<unsigned char>(z.begin(), z.end() - 8), 0, 0, 5000), true}, // truncated
    };
    for (const auto& c : cases) {
        unsigned char sentinel = 0;
        unsigned char* out = &sentinel;
        EXPECT_EQ(cocos2d::inflateCCZ(c.file.data(), int32_t(c.file.size()), &out), -1);
        EXPECT_EQ(out, c.touchesOut ? nullptr : &sentinel);
    }
}
