#include "swf/swf_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <unistd.h>

namespace swf_file_test {

using gameswf::swf_file;

std::vector<uint8_t> compress(const std::vector<uint8_t>& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, raw.data(), uLong(raw.size()), 9), Z_OK);
    out.resize(size);
    return out;
}

std::vector<uint8_t> pattern(int n)
{
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        v[size_t(i)] = uint8_t((i * 7) ^ (i >> 8));
    }
    return v;
}

TEST(SwfFile, MemorySeekClampsAndReportsFailure)
{
    std::vector<uint8_t> ten(10, 'x');
    std::unique_ptr<swf_file> f(swf_file::open_memory_copy(ten.data(), 10));
    EXPECT_EQ(f->get_error(), 0);
    EXPECT_EQ(f->seek(10), 0);
    EXPECT_TRUE(f->at_end());
    EXPECT_EQ(f->seek(11), swf_file::k_seek_failed);
    EXPECT_EQ(f->tell(), 10);
    EXPECT_EQ(f->seek(-1), swf_file::k_seek_failed);
    EXPECT_EQ(f->tell(), 0);
    char buf[16];
    EXPECT_EQ(f->read(buf, 16), 10);
    EXPECT_EQ(f->read(buf, 16), 0);
    // Read-only: writing past the end is refused, in place is allowed.
    EXPECT_EQ(f->write("y", 1), 0);
    f->seek(0);
    EXPECT_EQ(f->write("y", 1), 1);
    EXPECT_EQ(f->close(), 0);
    EXPECT_EQ(f->read(buf, 1), 0);  // closed: no operations
}

TEST(SwfFile, WritableMemoryGrowsByPagesAndBorrowedBytesAreNeverWritten)
{
    std::unique_ptr<swf_file> f(swf_file::open_memory_writable());
    EXPECT_TRUE(f->at_end());
    EXPECT_EQ(f->write("a", 1), 1);
    std::vector<uint8_t> more(5000, 'b');
    EXPECT_EQ(f->write(more.data(), 5000), 5000);
    EXPECT_EQ(f->tell(), 5001);
    f->seek(0);
    std::vector<char> back(5001);
    EXPECT_EQ(f->read(back.data(), 5001), 5001);
    EXPECT_EQ(back[0], 'a');
    EXPECT_EQ(back[5000], 'b');

    const char text[] = "constant";
    std::unique_ptr<swf_file> b(swf_file::open_memory_borrowed(text, 8));
    EXPECT_EQ(b->write("X", 1), 0);
    char c = 0;
    EXPECT_EQ(b->read(&c, 1), 1);
    EXPECT_EQ(c, 'c');
}

TEST(SwfFile, DiskFileOpensReadsAndReportsAFailedOpen)
{
    std::string path = testing::TempDir() + "swf_file_test_" + std::to_string(getpid()) + ".bin";
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite("hello", 1, 5, out);
    std::fclose(out);

    swf_file f(path.c_str(), "rb");
    ASSERT_EQ(f.get_error(), 0);
    EXPECT_EQ(f.read_le16(), 'h' | ('e' << 8));
    EXPECT_EQ(f.seek_to_end(), 0);
    EXPECT_EQ(f.tell(), 5);
    EXPECT_EQ(f.close(), 0);
    std::remove(path.c_str());

    swf_file missing(path.c_str(), "rb");
    EXPECT_EQ(missing.get_error(), swf_file::k_open_failed);
    EXPECT_FALSE(missing.is_open());
    char c;
    EXPECT_EQ(missing.read(&c, 1), 0);
}

TEST(SwfFile, InflaterReadsSeeksBackAndLeavesTheSourceAfterTheData)
{
    std::vector<uint8_t> raw = pattern(20000);
    std::vector<uint8_t> packed = compress(raw);
    std::vector<uint8_t> bytes = {'H', 'D', 'R'};
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    bytes.insert(bytes.end(), {'T', 'A', 'I', 'L'});

    std::unique_ptr<swf_file> source(swf_file::open_memory_copy(bytes.data(), int(bytes.size())));
    source->seek(3);
    std::unique_ptr<swf_file> in(gameswf::make_inflater(source.get()));
    std::vector<uint8_t> got(100);
    EXPECT_EQ(in->read(got.data(), 100), 100);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), raw.begin()));
    EXPECT_EQ(in->seek(15000), 15000);
    EXPECT_EQ(in->read(got.data(), 4), 4);
    EXPECT_EQ(got[0], raw[15000]);
    // Backwards: the source is read again from the start of the stream.
    EXPECT_EQ(in->seek(10), 10);
    EXPECT_EQ(in->read(got.data(), 1), 1);
    EXPECT_EQ(got[0], raw[10]);
    EXPECT_FALSE(in->at_end());
    EXPECT_EQ(in->seek_to_end(), 20000);
    EXPECT_TRUE(in->at_end());
    EXPECT_EQ(in->read(got.data(), 10), 0);
    EXPECT_EQ(in->close(), 0);
    EXPECT_EQ(source->tell(), 3 + int(packed.size()));
    char tail[4];
    EXPECT_EQ(source->read(tail, 4), 4);
    EXPECT_EQ(std::string(tail, 4), "TAIL");
}

TEST(SwfFile, InflaterStopsAtItsLimitAndOnDamage)
{
    std::vector<uint8_t> raw = pattern(10000);
    std::vector<uint8_t> packed = compress(raw);
    {
        std::unique_ptr<swf_file> source(swf_file::open_memory_copy(packed.data(), int(packed.size())));
        std::unique_ptr<swf_file> in(gameswf::make_inflater(source.get(), 4000));
        std::vector<uint8_t> got(10000);
        EXPECT_EQ(in->read(got.data(), 10000), 4000);
        EXPECT_EQ(in->read(got.data(), 10), 0);
        EXPECT_EQ(in->seek_to_end(), 4000);
    }
    {
        std::vector<uint8_t> damaged = packed;
        damaged[0] ^= 0xFF;  // bad zlib header
        std::unique_ptr<swf_file> source(swf_file::open_memory_copy(damaged.data(), int(damaged.size())));
        std::unique_ptr<swf_file> in(gameswf::make_inflater(source.get()));
        std::vector<uint8_t> got(100);
        EXPECT_EQ(in->read(got.data(), 100), 0);
        EXPECT_EQ(in->read(got.data(), 100), 0);
    }
    {
        // Cut short: what exists is produced, then reads give nothing.
        std::unique_ptr<swf_file> source(swf_file::open_memory_copy(packed.data(), int(packed.size()) / 2));
        std::unique_ptr<swf_file> in(gameswf::make_inflater(source.get()));
        std::vector<uint8_t> got(10000);
        int n = in->read(got.data(), 10000);
        EXPECT_GT(n, 0);
        EXPECT_LT(n, 10000);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + n, raw.begin()));
        EXPECT_EQ(in->read(got.data(), 10), 0);
        EXPECT_FALSE(in->at_end());
    }
}

TEST(SwfFile, ReadLineEndsAtNewlinesAndKeepsTheLastByte)
{
    struct Case {
        std::string bytes;
        int capacity;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab\r\ncd", 64, {"ab", "cd"}},
        {"one\ntwo\n", 64, {"one", "two"}},
        {std::string("x\0y", 3), 64, {"x", "y"}},
        {"abcdefgh", 4, {"abc", "def", "gh"}},  // a long line comes in pieces, nothing lost
        {"\n\n", 64, {"", ""}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<swf_file> f(swf_file::open_memory_copy(c.bytes.data(), int(c.bytes.size())));
        std::vector<std::string> lines;
        std::vector<char> buffer(size_t(c.capacity));
        while (!f->at_end()) {
            int n = gameswf::read_line(f.get(), buffer.data(), c.capacity);
            ASSERT_GE(n, 1);
            EXPECT_EQ(int(std::string(buffer.data()).size()), n - 1);
            lines.push_back(buffer.data());
        }
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
    }
    std::unique_ptr<swf_file> f(swf_file::open_memory_copy("abc", 3));
    char untouched = 'q';
    EXPECT_EQ(gameswf::read_line(f.get(), &untouched, 0), 0);
    EXPECT_EQ(untouched, 'q');
    EXPECT_EQ(f->tell(), 0);
}

TEST(SwfFile, OpenerRefusesSourcesWithAnError)
{
    EXPECT_EQ(gameswf::open_file_with_opener("x"), nullptr);  // none installed
    gameswf::register_file_opener_callback([](const char* path) { return new swf_file(path, "rb"); });
    EXPECT_EQ(gameswf::open_file_with_opener("/nonexistent/swf/file.swf"), nullptr);
    gameswf::register_file_opener_callback(
        [](const char*) { return swf_file::open_memory_copy("FWS", 3); });
    std::unique_ptr<swf_file> f(gameswf::open_file_with_opener("any"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->read_u8(), 'F');
    gameswf::register_file_opener_callback(nullptr);
}

}  // namespace swf_file_test
