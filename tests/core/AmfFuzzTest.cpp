#include "core/Amf.h"
#include "core/AmfTestUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using amftest::be;
using amftest::Bytes;
using amftest::cat;
using amftest::hex;
using core::Amf;

namespace {

// Valid messages that between them use every marker the decoder reads, every
// kind of reference and repeated member names.
std::vector<Bytes> seedMessages()
{
    std::vector<Bytes> seeds = {
        hex("0A 0B 01 03 61 04 01 03 62 0A 00 01"),
        hex("09 05 01 09 03 03 61 04 01 01 04 09 0A 02"),
        hex("09 05 01 0C 05 AA BB 0C 02"),
        cat({hex("09 05 01 08 01"), be(1500.0), hex("08 02")}),
        hex("09 05 01 09 03 01 04 07 09 02"),
        hex("09 05 01 04 01 09 00"),
        hex("09 01 03 61 0A 0B 01 03 78 04 01 01 00 0A 01 03 79 04 02 01 01"),
        hex("09 01 03 61 09 03 01 09 03 01 04 07 00 09 07 01 04 01 04 02 04 03 03 62 09 04 01"),
        hex("09 01 03 61 0A 0B 01 03 78 09 03 01 04 05 01 00 0A 01 03 79 04 01 01 03 62 09 04 01"),
        hex("09 01 03 61 09 03 01 0A 0B 01 03 6B 04 01 01 00 09 07 01 04 01 04 02 04 03 03 62 0A 04 01"),
        hex("09 07 01 09 05 01 06 03 78 06 00 09 05 01 09 02 09 02 09 05 01 09 04 09 04"),
        hex("09 09 01 09 03 01 09 03 01 09 03 01 04 01 09 02 09 04 09 06"),
    };
    amftest::ValueMaker maker(99);
    for (int i = 0; i < 60; ++i)
        seeds.push_back(maker.make(1 + i % 3).encodeToBytes());
    return seeds;
}

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    Bytes mutate(const Bytes& source, const Bytes& other)
    {
        Bytes b = source;
        const int steps = 1 + int(pick(4));
        for (int s = 0; s < steps; ++s) {
            if (b.empty())
                b.push_back(uint8_t(rng_()));
            const size_t at = pick(b.size());
            switch (pick(9)) {
            case 0: b[at] ^= uint8_t(1u << pick(8)); break;
            case 1: b[at] = interesting(); break;
            case 2: b.insert(b.begin() + long(at), interesting()); break;
            case 3: b.erase(b.begin() + long(at), b.begin() + long(std::min(b.size(), at + 1 + pick(4)))); break;
            case 4: {
                // A copied slice repeats structure, and with it names and
                // references.
                const size_t from = pick(b.size());
                const size_t len = std::min(b.size() - from, size_t(1 + pick(16)));
                Bytes slice(b.begin() + long(from), b.begin() + long(from + len));
                b.insert(b.begin() + long(at), slice.begin(), slice.end());
                break;
            }
            case 5: b.resize(at); break;
            case 6: {
                // The head of this message with the tail of another.
                const size_t cut = other.empty() ? 0 : pick(other.size());
                b.resize(at);
                b.insert(b.end(), other.begin() + long(cut), other.end());
                break;
            }
            case 7: b[at] = uint8_t(pick(8) << 1); break; // a small reference
            default: b[at] = uint8_t(rng_()); break;
            }
        }
        return b;
    }

    uint32_t pick(size_t n) { return n ? uint32_t(rng_() % n) : 0; }

private:
    uint8_t interesting()
    {
        static const uint8_t values[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                                         0x0B, 0x0C, 0x0D, 0x11, 0x12, 0x13, 0x7F, 0x80, 0x81, 0xBF, 0xFF};
        return values[pick(sizeof values)];
    }

    std::mt19937 rng_;
};

} // namespace

// Random damage to valid messages: the decoder either refuses the input or
// gives a value that stays within the depth and work bounds and survives a
// round trip. Crashes, hangs and memory errors are what this looks for (the
// sanitizer build runs it too).
TEST(AmfFuzz, MutatedMessagesNeverBreakTheDecoder)
{
    const std::vector<Bytes> seeds = seedMessages();
    for (const auto& s : seeds) {
        Amf v;
        ASSERT_EQ(amftest::decodeBytes(v, s), int32_t(s.size()));
    }
    Mutator mutator(0xA3F00D);
    int accepted = 0;
    int withReferences = 0;
    const int cases = 120000;
    for (int i = 0; i < cases; ++i) {
        const Bytes& seed = seeds[mutator.pick(seeds.size())];
        const Bytes& other = seeds[mutator.pick(seeds.size())];
        const Bytes input = mutator.mutate(seed, other);
        Amf v;
        const int32_t used = amftest::decodeBytes(v, input);
        if (used < 0)
            continue;
        ++accepted;
        ASSERT_GE(used, 1);
        ASSERT_LE(size_t(used), input.size());
        ASSERT_LE(amftest::weight(v), amftest::budgetFor(input.size())) << "case " << i;
        ASSERT_LE(amftest::depth(v), Amf::MaxDecodeDepth) << "case " << i;
        const Bytes again = v.encodeToBytes();
        Amf back;
        ASSERT_EQ(amftest::decodeBytes(back, again), int32_t(again.size())) << "case " << i;
        ASSERT_EQ(back, v) << "case " << i;
        if (again.size() > size_t(used))
            ++withReferences;
    }
    // The damage must leave enough valid input for the accepting paths to be
    // exercised too.
    EXPECT_GT(accepted, cases / 20);
    EXPECT_GT(withReferences, 100);
}

// Inputs with a tiny alphabet of markers and small numbers: mostly well
// formed at every step, so decoding goes deep and references abound.
TEST(AmfFuzz, RandomStructuredInputNeverBreaksTheDecoder)
{
    std::mt19937 rng(1234567);
    static const uint8_t alphabet[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x09, 0x0A,
                                       0x0C, 0x0B, 0x03, 0x05, 0x07, 0x61, 0x62, 0x02, 0x04, 0x06};
    int accepted = 0;
    for (int i = 0; i < 30000; ++i) {
        Bytes input(1 + rng() % 200);
        for (auto& b : input)
            b = alphabet[rng() % sizeof alphabet];
        Amf v;
        const int32_t used = amftest::decodeBytes(v, input);
        if (used < 0)
            continue;
        ++accepted;
        ASSERT_LE(amftest::weight(v), amftest::budgetFor(input.size()));
        ASSERT_LE(amftest::depth(v), Amf::MaxDecodeDepth);
        const Bytes again = v.encodeToBytes();
        Amf back;
        ASSERT_EQ(amftest::decodeBytes(back, again), int32_t(again.size()));
        ASSERT_EQ(back, v);
    }
    EXPECT_GT(accepted, 1000);
}
