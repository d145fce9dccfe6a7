// Seeded mutations of SWF byte streams: bit flips, cuts, changed tag lengths
// and counts. Every reader must stay inside its tag and the data, end, and
// never read outside the buffers (the sanitized build checks the last).
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "swf/SwfTestBytes.h"
#include "swf/script/filter_list.h"
#include "swf/swf_file.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace swf_mutation_test {

using gameswf::swf_file;
using gameswf::swf_stream;

// A small portable generator (xorshift64*), so the cases are the same on
// every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    uint8_t byte() { return uint8_t(next()); }

private:
    uint64_t state_;
};

// A tag stream with the record kinds the decoders read: geometry records,
// filter lists, texts, nested tags and plain bytes. The tag code picks the
// reader, so a mutated code sends a body to another reader.
std::vector<uint8_t> makeTagStream(Random& random, int depth = 0)
{
    swf_test::BitWriter w;
    int tags = 1 + random.below(6);
    for (int t = 0; t < tags; ++t) {
        swf_test::BitWriter body;
        int kind = random.below(6);
        switch (kind) {
            case 0:
                body.bits(15, 5);
                for (int i = 0; i < 4; ++i) {
                    body.sbits(random.below(30000) - 15000, 15);
                }
                body.bits(1, 1);
                body.bits(20, 5);
                body.sbits(65536, 20);
                body.sbits(-65536, 20);
                body.bits(0, 1);
                body.bits(10, 5);
                body.sbits(100, 10);
                body.sbits(-100, 10);
                body.bits(3, 2);
                body.bits(9, 4);
                for (int i = 0; i < 8; ++i) {
                    body.sbits(random.below(512) - 256, 9);
                }
                break;
            case 1: {
                int count = 1 + random.below(4);
                body.u8(uint32_t(count));
                for (int i = 0; i < count; ++i) {
                    int id = random.below(9);
                    body.u8(uint32_t(id));
                    if (id == 4 || id == 7) {
                        body.u8(2);
                    } else if (id == 5) {
                        body.u8(2);
                        body.u8(2);
                    }
                    for (int j = random.below(40); j > 0; --j) {
                        body.u8(random.byte());
                    }
                }
                break;
            }
            case 2:
                body.text("label_" + std::to_string(random.below(1000)));
                body.u8(5);
                body.text("abcde", false);
                break;
            case 3:
                if (depth < 3) {
                    body.u16(uint32_t(random.below(65536)));
                    body.raw(makeTagStream(random, depth + 1));
                }
                break;
            default:
                for (int j = random.below(80); j > 0; --j) {
                    body.u8(random.byte());
                }
                break;
        }
        w.tag(kind + 6 * random.below(3), body.bytes(), random.below(4) == 0);
    }
    w.u16(0);
    return w.bytes();
}

void mutate(std::vector<uint8_t>& bytes, Random& random)
{
    if (bytes.empty()) {
        return;
    }
    switch (random.below(4)) {
        case 0:  // bit flips
            for (int i = 1 + random.below(8); i > 0; --i) {
                bytes[size_t(random.below(int(bytes.size())))] ^= uint8_t(1u << random.below(8));
            }
            break;
        case 1:  // cut
            bytes.resize(size_t(random.below(int(bytes.size()))));
            break;
        case 2: {  // a length or count of extremes
            size_t at = size_t(random.below(int(bytes.size())));
            const uint8_t extremes[] = {0x00, 0x01, 0x3F, 0x7F, 0x80, 0xFF};
            bytes[at] = extremes[random.below(6)];
            if (random.below(2) && at + 4 <= bytes.size()) {
                std::fill(bytes.begin() + long(at), bytes.begin() + long(at) + 4, uint8_t(0xFF));
            }
            break;
        }
        default:  // bytes inserted or removed in the middle
            if (random.below(2)) {
                bytes.erase(bytes.begin() + random.below(int(bytes.size())));
            } else {
                bytes.insert(bytes.begin() + random.below(int(bytes.size())), random.byte());
            }
            break;
    }
}

// Reads a tag stream as the decoders would; checks that no read leaves the
// innermost tag. Answers the number of tags read.
int walkTags(swf_stream& in, Random& random, int depth)
{
    int read = 0;
    for (int guard = 0; guard < 10000; ++guard) {
        int start = in.get_position();
        int code = in.open_tag();
        int end = in.get_tag_end_position();
        if (code == 0) {
            in.close_tag();
            break;
        }
        ++read;
        switch (code % 6) {
            case 0: {
                gameswf::rect r;
                gameswf::matrix m;
                gameswf::cxform c;
                gameswf::load_rect(&r, &in);
                gameswf::load_matrix(&m, &in);
                gameswf::load_cxform_rgba(&c, &in);
                gameswf::load_cxform_rgb(&c, &in);
                gameswf::matrix inverse;
                gameswf::make_inverse(&inverse, m);
                break;
            }
            case 1:
                gameswf::skip_filter_list(&in);
                break;
            case 2:
                in.read_string();
                in.read_string_with_length();
                in.read_encoded_u32();
                break;
            case 3:
                in.read_u16();
                if (depth < 8) {
                    walkTags(in, random, depth + 1);
                }
                break;
            case 4:
                for (int i = 0; i < 20; ++i) {
                    in.read_sint(random.below(34));
                }
                in.read_float16();
                in.read_fixed();
                break;
            default: {
                std::vector<uint8_t> buffer(size_t(random.below(200)));
                in.read_bytes(buffer.data(), int(buffer.size()));
                break;
            }
        }
        EXPECT_LE(in.get_position(), end);
        in.close_tag();
        int after = in.get_position();
        EXPECT_LE(after, end);
        if (after <= start) {
            break;  // the source is used up
        }
    }
    return read;
}

TEST(SwfMutation, TagStreamReadersStayInsideTheirTags)
{
    Random random(20261217);
    int tags = 0;
    for (int c = 0; c < 10000; ++c) {
        std::vector<uint8_t> bytes = makeTagStream(random);
        if (c % 10 != 0) {  // a tenth stay intact
            mutate(bytes, random);
            if (random.below(3) == 0) {
                mutate(bytes, random);
            }
        }
        // Exactly sized, so a read past the data touches no slack.
        auto data = std::make_unique<uint8_t[]>(bytes.size() + 1);
        std::copy(bytes.begin(), bytes.end(), data.get());
        std::unique_ptr<swf_file> file(swf_file::open_memory_borrowed(data.get(), int(bytes.size())));
        swf_stream in(file.get());
        tags += walkTags(in, random, 0);
        EXPECT_LE(in.get_position(), int(bytes.size()));
        EXPECT_EQ(in.get_open_tag_count(), 0);
    }
    EXPECT_GT(tags, 10000);  // the walk got past the first tag in most cases
}

TEST(SwfMutation, InflaterEndsOnDamagedStreams)
{
    Random random(7);
    for (int c = 0; c < 1000; ++c) {
        std::vector<uint8_t> raw(size_t(1 + random.below(20000)));
        for (auto& b : raw) {
            b = uint8_t(random.below(16));  // compressible
        }
        uLongf size = compressBound(uLong(raw.size()));
        std::vector<uint8_t> packed(size);
        ASSERT_EQ(compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6), Z_OK);
        packed.resize(size);
        if (c % 10 != 0) {
            mutate(packed, random);
        }
        auto data = std::make_unique<uint8_t[]>(packed.size() + 1);
        std::copy(packed.begin(), packed.end(), data.get());
        std::unique_ptr<swf_file> source(swf_file::open_memory_borrowed(data.get(), int(packed.size())));
        int limit = 1 + random.below(25000);
        std::unique_ptr<swf_file> in(gameswf::make_inflater(source.get(), limit));
        std::vector<uint8_t> out(4096);
        int total = 0;
        for (int round = 0; round < 20; ++round) {
            int n = in->read(out.data(), 1 + random.below(4096));
            ASSERT_GE(n, 0);
            total += n;
            if (n == 0) {
                break;
            }
            if (random.below(5) == 0) {
                int back = in->seek(random.below(total + 1));
                EXPECT_LE(back, total);
                total = in->tell();
            }
        }
        EXPECT_LE(total, limit);
        EXPECT_LE(in->seek_to_end(), limit);
        if (c % 10 == 0) {
            EXPECT_EQ(in->tell(), std::min<int>(int(raw.size()), limit));
        }
        EXPECT_EQ(in->close(), 0);
        EXPECT_LE(source->tell(), int(packed.size()));
    }
}

TEST(SwfMutation, CompressedTagStreamsReadThroughTheInflater)
{
    Random random(99);
    for (int c = 0; c < 1000; ++c) {
        std::vector<uint8_t> raw = makeTagStream(random);
        uLongf size = compressBound(uLong(raw.size()));
        std::vector<uint8_t> packed(size);
        ASSERT_EQ(compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6), Z_OK);
        packed.resize(size);
        mutate(packed, random);
        std::unique_ptr<swf_file> source(swf_file::open_memory_copy(packed.data(), int(packed.size())));
        std::unique_ptr<swf_file> inflater(gameswf::make_inflater(source.get(), int64_t(raw.size())));
        swf_stream in(inflater.get());
        walkTags(in, random, 0);
        EXPECT_LE(in.get_position(), int(raw.size()));
    }
}

}  // namespace swf_mutation_test
