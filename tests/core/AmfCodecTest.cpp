#include "core/Amf.h"
#include "core/AmfTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using amftest::be;
using amftest::Bytes;
using amftest::cat;
using amftest::hex;
using amftest::text;
using amftest::u29;
using core::Amf;

namespace {

Amf nullValue()
{
    Amf v;
    v.setType(Amf::Null);
    return v;
}

Amf bytesOf(const Bytes& b) { return Amf::makeBytes(b.data(), b.size()); }

// Builds an array from member pairs and dense elements.
Amf record(std::initializer_list<std::pair<const char*, Amf>> members, std::initializer_list<Amf> dense = {})
{
    Amf v = Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    for (const auto& e : dense)
        v.push_back(e);
    return v;
}

Bytes nested(int levels, const Bytes& innermost)
{
    Bytes out;
    for (int i = 0; i < levels; ++i) {
        out.push_back(0x09);
        out.push_back(0x03);
        out.push_back(0x01);
    }
    out.insert(out.end(), innermost.begin(), innermost.end());
    return out;
}

} // namespace

TEST(AmfCodec, GoldenEncodings)
{
    const uint8_t three[] = {1, 2, 3};
    std::string long64(64, 'q');
    struct Case { Amf v; Bytes bytes; };
    const Case cases[] = {
        {Amf(), hex("00")},
        {nullValue(), hex("01")},
        {Amf(false), hex("02")},
        {Amf(true), hex("03")},
        {Amf(0), hex("04 00")},
        {Amf(127), hex("04 7F")},
        {Amf(128), hex("04 81 00")},
        {Amf(16383), hex("04 FF 7F")},
        {Amf(16384), hex("04 81 80 00")},
        {Amf(2097151), hex("04 FF FF 7F")},
        {Amf(2097152), hex("04 80 C0 80 00")},
        {Amf(268435455), hex("04 BF FF FF FF")},
        {Amf(-1), hex("04 FF FF FF FF")},
        {Amf(-268435456), hex("04 C0 80 80 00")},
        {Amf(268435456), cat({hex("05"), be(268435456.0)})},
        {Amf(-268435457), cat({hex("05"), be(-268435457.0)})},
        {Amf(2147483647), cat({hex("05"), be(2147483647.0)})},
        {Amf(1.0), hex("05 3F F0 00 00 00 00 00 00")},
        {Amf(""), hex("06 01")},
        {Amf("hello"), hex("06 0B 68 65 6C 6C 6F")},
        {Amf(long64), cat({hex("06 81 01"), text(long64)})},
        {Amf::makeDate(1500), cat({hex("08 01"), be(1500.0)})},
        {Amf::makeBytes(three, 3), hex("0C 07 01 02 03")},
        {Amf::makeBytes(nullptr, 0), hex("0C 01")},
        {Amf::makeArray(), hex("09 01 01")},
        {Amf{Amf(1), Amf(2)}, hex("09 05 01 04 01 04 02")},
        {record({{"a", Amf("hello")}, {"b", Amf("hello")}}),
         hex("09 01 03 61 06 0B 68 65 6C 6C 6F 03 62 06 02 01")},
        // A member name and a text value share one table.
        {record({{"a", Amf("a")}}), hex("09 01 03 61 06 00 01")},
        {record({{"a", Amf(1)}}, {Amf(true)}), hex("09 03 03 61 04 01 01 03")},
        // Members go out in name order whatever the order of insertion.
        {record({{"b", Amf(2)}, {"a", Amf(1)}}), hex("09 01 03 61 04 01 03 62 04 02 01")},
        // The empty name is the end mark, so such a member is not written.
        {record({{"", Amf(1)}, {"a", Amf(2)}}), hex("09 01 03 61 04 02 01")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.dump());
        core::AmfWriteBuffer buffer;
        core::AmfStringTable strings;
        EXPECT_EQ(c.v.encode(buffer, strings), uint32_t(c.bytes.size()));
        EXPECT_EQ(buffer.join(), c.bytes);
        Amf back;
        EXPECT_EQ(amftest::decodeBytes(back, c.bytes), int32_t(c.bytes.size()));
        EXPECT_EQ(back, amftest::wireForm(c.v));
    }
    // Beyond 29 bits an integer travels, and comes back, as a double.
    Amf big;
    amftest::decodeBytes(big, Amf(268435456).encodeToBytes());
    EXPECT_TRUE(big.isDouble());
    EXPECT_EQ(big.toDouble(), 268435456.0);
}

TEST(AmfCodec, EncodeStringKeepsOneTableAcrossCalls)
{
    core::AmfWriteBuffer buffer;
    core::AmfStringTable strings;
    EXPECT_EQ(Amf::encodeString("id", buffer, strings), 3u);
    EXPECT_EQ(Amf::encodeString("", buffer, strings), 1u);
    EXPECT_EQ(Amf::encodeString("name", buffer, strings), 5u);
    EXPECT_EQ(Amf::encodeString("name", buffer, strings), 1u);
    EXPECT_EQ(Amf::encodeString("id", buffer, strings), 1u);
    EXPECT_EQ(buffer.join(), hex("05 69 64 01 09 6E 61 6D 65 02 00"));
    EXPECT_EQ(strings.size(), 2u);
}

TEST(AmfCodec, DecodesWhatTheEncoderNeverWrites)
{
    const Amf a1 = record({{"a", Amf(1)}});
    const Bytes ab = hex("AA BB");
    struct Case { const char* what; Bytes in; int32_t used; Amf want; };
    const Case cases[] = {
        {"anonymous dynamic object", hex("0A 0B 01 03 61 04 01 01"), 8, a1},
        {"traits reference 0", hex("0A 01 03 61 04 01 01"), 7, a1},
        {"object members out of order", hex("0A 01 03 62 04 02 03 61 04 01 01"), 11,
         record({{"a", Amf(1)}, {"b", Amf(2)}})},
        {"object member named by reference", hex("0A 0B 01 03 61 06 00 01"), 8, record({{"a", Amf("a")}})},
        {"object references itself while being read", hex("0A 0B 01 03 61 04 01 03 62 0A 00 01"), 12,
         record({{"a", Amf(1)}, {"b", record({{"a", Amf(1)}, {"b", Amf::makeArray()}})}})},
        {"array references itself while being read", hex("09 05 01 04 01 09 00"), 7,
         Amf{Amf(1), Amf{Amf(1), Amf::makeArray()}}},
        {"date header bits beside the inline bit", cat({hex("08 FF 01"), be(-5.0)}), 11, Amf::makeDate(-5)},
        {"date reference", cat({hex("09 05 01 08 01"), be(1500.0), hex("08 02")}), 15,
         Amf{Amf::makeDate(1500), Amf::makeDate(1500)}},
        {"array reference", hex("09 05 01 09 03 01 04 07 09 02"), 10, Amf{Amf{Amf(7)}, Amf{Amf(7)}}},
        {"object reference copies members only", hex("09 05 01 09 03 03 61 04 01 01 04 09 0A 02"), 14,
         Amf{record({{"a", Amf(1)}}, {Amf(9)}), a1}},
        {"byte array reference", hex("09 05 01 0C 05 AA BB 0C 02"), 9, Amf{bytesOf(ab), bytesOf(ab)}},
        {"string reference", hex("09 05 01 06 03 61 06 00"), 8, Amf{Amf("a"), Amf("a")}},
        {"longest integer bytes", hex("04 80 80 80 80"), 5, Amf(128)},
        {"redundant integer bytes", hex("04 80 01"), 3, Amf(1)},
        {"bytes after the value", hex("04 05 FF FF"), 2, Amf(5)},
        {"array of undefined", hex("09 05 01 00 00"), 5, Amf{Amf(), Amf()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Amf v;
        EXPECT_EQ(amftest::decodeBytes(v, c.in), c.used);
        EXPECT_EQ(v, c.want) << v.dump();
    }
}

TEST(AmfCodec, MalformedInputFails)
{
    struct Case { const char* what; Bytes in; };
    const Case cases[] = {
        {"empty input", {}},
        {"XML document", hex("07 01")},
        {"XML", hex("0B 01")},
        {"vector of int", hex("0D 01 00")},
        {"vector of uint", hex("0E 01 00")},
        {"vector of double", hex("0F 01 00")},
        {"vector of objects", hex("10 01 00 01")},
        {"dictionary", hex("11 01 00")},
        {"unknown marker", hex("12")},
        {"unknown marker", hex("FF")},
        {"truncated integer", hex("04 FF")},
        {"truncated four-byte integer", hex("04 FF FF FF")},
        {"truncated double", hex("05 3F F0 00")},
        {"string shorter than its header", hex("06 07 61 62")},
        {"truncated string header", hex("06 81")},
        {"string reference into an empty table", hex("06 00")},
        {"string reference beyond the table", hex("09 05 01 06 03 61 06 02")},
        {"truncated date", hex("08 01 00 00")},
        {"date reference before any date", hex("08 00")},
        {"byte array shorter than its header", hex("0C 07 01")},
        {"byte array reference into an empty table", hex("0C 00")},
        {"array header alone", hex("09")},
        {"array promising more elements than bytes", hex("09 07 01 04")},
        {"array promising a huge count", hex("09 FF FF FF FF 01")},
        {"array without its end mark", hex("09 01 03 61 04 01")},
        {"array missing an element", hex("09 05 01 04 01")},
        {"array reference into an empty table", hex("09 00")},
        {"array reference beyond the table", hex("09 03 01 09 02")},
        {"object with a class name", hex("0A 0B 03 41 01")},
        {"object with sealed members", hex("0A 13 03 41 03 78 04 01")},
        {"sealed object without dynamic members", hex("0A 03 01")},
        {"externalizable object", hex("0A 07 03 41")},
        {"traits reference 1", hex("0A 05 01")},
        {"object reference into an empty table", hex("0A 00")},
        {"object without its end mark", hex("0A 0B 01 03 61 04 01")},
        {"array reference to a date", cat({hex("09 05 01 08 01"), be(0.0), hex("09 02")})},
        {"date reference to an array", hex("09 05 01 09 01 01 08 02")},
        {"byte array reference to an array", hex("09 05 01 09 01 01 0C 02")},
        {"object reference to a byte array", hex("09 05 01 0C 01 0A 02")},
        {"bad element deep inside", hex("09 03 01 09 03 01 0A 03 61 04 01 01")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Amf v("previous content");
        EXPECT_EQ(amftest::decodeBytes(v, c.in), -1);
    }
    Amf v;
    const Bytes one = hex("04 01");
    EXPECT_EQ(v.decode(one.data(), 0), -1);
    EXPECT_EQ(v.decode(one.data(), -5), -1);
    EXPECT_EQ(v.decode(nullptr, 2), -1);
}

TEST(AmfCodec, RepeatedMemberNames)
{
    struct Case { const char* what; Bytes in; Amf want; };
    const Case cases[] = {
        {"the later value replaces the earlier", hex("09 01 03 61 04 01 00 04 02 01"), record({{"a", Amf(2)}})},
        {"an array replaced by an integer", hex("09 01 03 61 09 03 01 04 01 00 04 05 01"), record({{"a", Amf(5)}})},
        {"two objects merge their members",
         hex("09 01 03 61 0A 0B 01 03 78 04 01 01 00 0A 01 03 79 04 02 01 01"),
         record({{"a", record({{"x", Amf(1)}, {"y", Amf(2)}})}})},
        // The dense part takes exactly the new count; an element that is an
        // array both times keeps the members the new one lacks.
        {"arrays merge element by element",
         hex("09 01 03 61 09 03 01 09 03 03 6B 04 01 01 04 01 00 09 05 01 09 01 01 04 02 01"),
         record({{"a", Amf{record({{"k", Amf(1)}}), Amf(2)}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Amf v;
        EXPECT_EQ(amftest::decodeBytes(v, c.in), int32_t(c.in.size()));
        EXPECT_EQ(v, c.want) << v.dump();
    }
}

// A repeated name releases or moves what the earlier value held. References
// read afterwards still yield the value their index named, never memory that
// was released or moved (the sanitizer build turns such a read into a
// failure).
TEST(AmfCodec, ReferencesSurviveRepeatedNames)
{
    const Bytes ab = hex("AA BB");
    struct Case { const char* what; Bytes in; Amf want; };
    const Case cases[] = {
        {"element of an array replaced by a text",
         hex("09 01 03 61 09 03 01 09 03 01 04 07 00 06 03 78 03 62 09 04 01"),
         record({{"a", Amf("x")}, {"b", Amf{Amf(7)}}})},
        {"element of an array whose dense part grew",
         hex("09 01 03 61 09 03 01 09 03 01 04 07 00 09 07 01 04 01 04 02 04 03 03 62 09 04 01"),
         record({{"a", Amf{Amf(1), Amf(2), Amf(3)}}, {"b", Amf{Amf(7)}}})},
        {"date in a dense part that grew",
         cat({hex("09 01 03 61 09 03 01 08 01"), be(1500.0),
              hex("00 09 07 01 04 01 04 02 04 03 03 62 08 04 01")}),
         record({{"a", Amf{Amf(1), Amf(2), Amf(3)}}, {"b", Amf::makeDate(1500)}})},
        {"byte array in a dense part that grew",
         hex("09 01 03 61 09 03 01 0C 05 AA BB 00 09 07 01 04 01 04 02 04 03 03 62 0C 04 01"),
         record({{"a", Amf{Amf(1), Amf(2), Amf(3)}}, {"b", bytesOf(ab)}})},
        {"object in a dense part that grew",
         hex("09 01 03 61 09 03 01 0A 0B 01 03 6B 04 01 01 00 09 07 01 04 01 04 02 04 03 03 62 0A 04 01"),
         record({{"a", Amf{Amf(1), Amf(2), Amf(3)}}, {"b", record({{"k", Amf(1)}})}})},
        {"member kept by a merge",
         hex("09 01 03 61 0A 0B 01 03 78 09 03 01 04 05 01 00 0A 01 03 79 04 01 01 03 62 09 04 01"),
         record({{"a", record({{"x", Amf{Amf(5)}}, {"y", Amf(1)}})}, {"b", Amf{Amf(5)}}})},
        {"names repeated at two levels",
         hex("09 01 03 61 0A 0B 01 03 78 09 03 01 04 01 01 00 0A 01 02 09 03 01 04 02 02 09 03 01 04 03 01"
             " 03 62 09 04 03 63 09 08 01"),
         record({{"a", record({{"x", Amf{Amf(3)}}})}, {"b", Amf{Amf(1)}}, {"c", Amf{Amf(2)}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Amf v;
        EXPECT_EQ(amftest::decodeBytes(v, c.in), int32_t(c.in.size()));
        EXPECT_EQ(v, c.want) << v.dump();
    }
}

TEST(AmfCodec, NestingDepthIsBounded)
{
    Amf v;
    const Bytes deepest = nested(Amf::MaxDecodeDepth, hex("01"));
    EXPECT_EQ(amftest::decodeBytes(v, deepest), int32_t(deepest.size()));
    EXPECT_EQ(amftest::depth(v), Amf::MaxDecodeDepth);

    EXPECT_EQ(amftest::decodeBytes(v, nested(Amf::MaxDecodeDepth + 1, hex("01"))), -1);
    EXPECT_EQ(amftest::decodeBytes(v, nested(200000, hex("01"))), -1);

    Bytes objects = hex("0A 0B 01 03 61");
    for (int i = 0; i < 100000; ++i)
        objects.insert(objects.end(), {0x0A, 0x01, 0x00});
    EXPECT_EQ(amftest::decodeBytes(v, objects), -1);

    // A reference deep down copying a deep entry would nest the value beyond
    // the bound: the copy counts towards the depth too.
    const int half = Amf::MaxDecodeDepth / 2;
    const Bytes fits = nested(half, hex("09 00"));
    EXPECT_EQ(amftest::decodeBytes(v, fits), int32_t(fits.size()));
    EXPECT_EQ(amftest::depth(v), 2 * half);
    EXPECT_EQ(amftest::decodeBytes(v, nested(half + 1, hex("09 00"))), -1);
}

TEST(AmfCodec, ReferencesCannotMultiplyWithoutBound)
{
    // Every level is an array of two references to the level before, so the
    // decoded size doubles per level.
    auto doubling = [](int levels) {
        Bytes out = cat({hex("09"), u29(uint32_t(levels + 1) * 2 + 1), hex("01 09 05 01 06 03 78 06 00")});
        for (int i = 1; i <= levels; ++i) {
            const Bytes ref = u29(uint32_t(i) * 2); // level i - 1 has index i
            out = cat({out, hex("09 05 01 09"), ref, hex("09"), ref});
        }
        return out;
    };
    Amf v;
    const Bytes small = doubling(8);
    EXPECT_EQ(amftest::decodeBytes(v, small), int32_t(small.size()));
    EXPECT_EQ(amftest::weight(v.at(8)), 1535); // 512 texts "x" in 511 arrays
    EXPECT_LE(amftest::weight(v), amftest::budgetFor(small.size()));
    EXPECT_EQ(amftest::decodeBytes(v, doubling(40)), -1);
    EXPECT_EQ(amftest::decodeBytes(v, doubling(2000)), -1);

    // One long text, then many references to it.
    auto repeats = [](int count) {
        Bytes out = cat({hex("09"), u29(uint32_t(count + 1) * 2 + 1), hex("01 06"), u29(10000 * 2 + 1)});
        out.insert(out.end(), 10000, 'y');
        for (int i = 0; i < count; ++i)
            out.insert(out.end(), {0x06, 0x00});
        return out;
    };
    const Bytes fine = repeats(50);
    EXPECT_EQ(amftest::decodeBytes(v, fine), int32_t(fine.size()));
    EXPECT_EQ(v.denseCount(), 51u);
    EXPECT_EQ(v.at(50).str(), std::string(10000, 'y'));
    EXPECT_EQ(amftest::decodeBytes(v, repeats(60000)), -1);

    // Repeating the name of a member that holds much: each repetition merges
    // into it and walks it, which the budget pays for.
    auto renames = [](int count) {
        Bytes out = cat({hex("09 01 03 61 0A 0B 01 03 6D 09"), u29(2000 * 2 + 1), hex("01")});
        out.insert(out.end(), 2000, 0x00);
        out.push_back(0x01);
        for (int i = 0; i < count; ++i)
            out.insert(out.end(), {0x00, 0x0A, 0x01, 0x01});
        out.push_back(0x01);
        return out;
    };
    const Bytes few = renames(10);
    EXPECT_EQ(amftest::decodeBytes(v, few), int32_t(few.size()));
    EXPECT_EQ(v["a"]["m"].denseCount(), 2000u);
    EXPECT_EQ(amftest::decodeBytes(v, renames(60000)), -1);
}

TEST(AmfCodec, RoundTripsOfEveryKind)
{
    amftest::ValueMaker maker(20260101);
    for (int i = 0; i < 3000; ++i) {
        const Amf v = maker.make(i % 5);
        const Bytes bytes = v.encodeToBytes();
        Amf back;
        ASSERT_EQ(amftest::decodeBytes(back, bytes), int32_t(bytes.size())) << v.dump();
        ASSERT_EQ(back, amftest::wireForm(v)) << v.dump() << "\n" << back.dump();
        ASSERT_EQ(back.encodeToBytes(), bytes);
        ASSERT_EQ(back.dump(), amftest::wireForm(v).dump());
    }

    // Doubles keep their exact bits, signed zero, infinities and NaN included.
    for (double d : {-0.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::max()}) {
        for (const Amf& v : {Amf(d), Amf::makeDate(d)}) {
            const Bytes bytes = v.encodeToBytes();
            Amf back;
            ASSERT_EQ(amftest::decodeBytes(back, bytes), int32_t(bytes.size()));
            EXPECT_EQ(back.type(), v.type());
            EXPECT_EQ(back.encodeToBytes(), bytes);
        }
    }

    // Texts are bytes: no UTF-8 check, embedded zeros kept.
    const std::string raw("\x00\xFF\xC3(\x80z", 6);
    Amf t;
    t[raw] = raw;
    Amf back;
    const Bytes bytes = t.encodeToBytes();
    ASSERT_EQ(amftest::decodeBytes(back, bytes), int32_t(bytes.size()));
    EXPECT_EQ(back[raw].str(), raw);
}

TEST(AmfCodec, EveryProperPrefixFails)
{
    std::vector<Bytes> messages = {
        hex("04 BF FF FF FF"),
        hex("0A 0B 01 03 61 04 01 03 62 0A 00 01"),
        hex("09 05 01 09 03 03 61 04 01 01 04 09 0A 02"),
        hex("09 05 01 0C 05 AA BB 0C 02"),
        cat({hex("09 05 01 08 01"), be(1500.0), hex("08 02")}),
        hex("09 01 03 61 09 03 01 09 03 01 04 07 00 09 07 01 04 01 04 02 04 03 03 62 09 04 01"),
        nested(40, hex("06 0B 68 65 6C 6C 6F")),
    };
    amftest::ValueMaker maker(7);
    for (int i = 0; i < 300; ++i)
        messages.push_back(maker.make(4).encodeToBytes());
    for (const auto& m : messages) {
        Amf whole;
        ASSERT_EQ(amftest::decodeBytes(whole, m), int32_t(m.size()));
        for (size_t n = 0; n < m.size(); ++n) {
            Amf v;
            ASSERT_EQ(v.decode(m.data(), int32_t(n)), -1) << n << " of " << whole.dump();
        }
        // Extra bytes after a complete value are not consumed.
        Bytes longer = m;
        longer.insert(longer.end(), {0x04, 0x01, 0xFF});
        Amf v;
        ASSERT_EQ(amftest::decodeBytes(v, longer), int32_t(m.size()));
    }
}

TEST(AmfCodec, StringReferencesBeyondOneAndTwoByteIndices)
{
    // 20,000 texts, each written twice: the second time as a reference whose
    // index needs one, two or three bytes.
    Amf v;
    for (int i = 0; i < 20000; ++i)
        v.push_back(Amf("t" + std::to_string(i)));
    for (int i = 0; i < 20000; ++i)
        v.push_back(Amf("t" + std::to_string(i)));
    const Bytes bytes = v.encodeToBytes();
    const Bytes firstHalf = v.at(0).encodeToBytes();
    Amf back;
    ASSERT_EQ(amftest::decodeBytes(back, bytes), int32_t(bytes.size()));
    EXPECT_EQ(back, v);
    // The last element is a reference to index 19999: 06, then U29 39998.
    const Bytes tail(bytes.end() - 4, bytes.end());
    EXPECT_EQ(tail, cat({hex("06"), u29(19999 * 2)}));
    EXPECT_EQ(u29(19999 * 2).size(), 3u);
    EXPECT_EQ(firstHalf, hex("06 05 74 30"));
}
