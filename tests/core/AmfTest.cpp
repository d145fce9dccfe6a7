#include "core/Amf.h"

#include <gtest/gtest.h>

#include <cmath>

using core::Amf;

namespace {
std::vector<uint8_t> enc(const Amf& v) { return v.encodeToBytes(); }
} // namespace

TEST(Amf, SetTypeKeepsOrDiscards)
{
    Amf s("abc");
    s.setType(Amf::String);
    EXPECT_EQ(s.str(), "abc");
    s.setType(Amf::Integer);
    EXPECT_EQ(s.toInt(), 0);
}

TEST(Amf, ConversionsTable)
{
    EXPECT_EQ(Amf(2.0).toString(), "2.0000");
    EXPECT_EQ(Amf(-0.5).toString(), "-0.5000");
    EXPECT_EQ(Amf(true).toString(), "1");
    Amf null;
    null.setType(Amf::Null);
    EXPECT_EQ(null.toString(), "");
    EXPECT_EQ(Amf(-2.9).toInt(), -2);
    EXPECT_EQ(Amf(" 42x").toInt(), 42);
    EXPECT_EQ(Amf("4294967297").toInt(), 1);
    EXPECT_TRUE(Amf("4294967297").toBool());
    EXPECT_FALSE(Amf("true").toBool());
    EXPECT_TRUE(Amf(std::nan("")).toBool());
    EXPECT_EQ(Amf(std::nan("")).toInt(), 0);
    EXPECT_EQ(Amf(1e300).toInt(), 2147483647);
    EXPECT_EQ(Amf(-1e300).toInt(), -2147483647 - 1);
}

TEST(Amf, GoldenEncodings)
{
    struct Case { Amf v; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {Amf(0), {0x04, 0x00}},
        {Amf(127), {0x04, 0x7F}},
        {Amf(128), {0x04, 0x81, 0x00}},
        {Amf(16383), {0x04, 0xFF, 0x7F}},
        {Amf(16384), {0x04, 0x81, 0x80, 0x00}},
        {Amf(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {Amf(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Amf(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {Amf(1.0), {0x05, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {Amf::makeArray(), {0x09, 0x01, 0x01}},
        {Amf{Amf(1), Amf(2)}, {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(enc(c.v), c.bytes) << c.v.dump();
        Amf back;
        EXPECT_EQ(back.decode(c.bytes.data(), int32_t(c.bytes.size())), int32_t(c.bytes.size()));
        EXPECT_EQ(back, c.v);
    }
}

TEST(Amf, StringReferencesAndTruncation)
{
    Amf v;
    v["a"] = "hello";
    v["b"] = "hello";
    const std::vector<uint8_t> want = {0x09, 0x01, 0x03, 'a', 0x06, 0x0B, 'h', 'e', 'l', 'l', 'o',
                                       0x03, 'b', 0x06, 0x02, 0x01};
    EXPECT_EQ(enc(v), want);
    for (size_t n = 0; n < want.size(); ++n) {
        Amf w;
        EXPECT_EQ(w.decode(want.data(), int32_t(n)), -1) << n;
    }
}
