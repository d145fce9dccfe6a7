#include "core/Amf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

using core::Amf;

namespace {

Amf ofType(uint32_t code)
{
    Amf v;
    v.setType(code);
    return v;
}

// A locale that groups digits in threes and writes a decimal comma, to show
// that the text form never follows the stream's locale.
struct GroupingPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(AmfValue, ConstructionGivesTheKindOfTheSource)
{
    struct Case { Amf v; uint32_t type; };
    const Case cases[] = {
        {Amf(), Amf::Undefined},
        {Amf(false), Amf::False},
        {Amf(true), Amf::True},
        {Amf(int32_t(-5)), Amf::Integer},
        {Amf(2.5), Amf::Double},
        {Amf(std::string("abc")), Amf::String},
        {Amf("abc"), Amf::String},
        {Amf{Amf(1), Amf("x")}, Amf::Array},
        {Amf::makeDate(1500), Amf::Date},
        {Amf::makeBytes(nullptr, 0), Amf::ByteArray},
        {Amf::makeArray(), Amf::Array},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.type(), c.type) << c.v.dump();

    const Amf list{Amf(1), Amf("x"), Amf(true)};
    ASSERT_EQ(list.denseCount(), 3u);
    EXPECT_EQ(list.memberCount(), 0u);
    EXPECT_EQ(list.at(1).str(), "x");

    Amf s;
    s = "text";
    EXPECT_EQ(s.str(), "text");
    s = std::string("other");
    EXPECT_EQ(s.str(), "other");
}

TEST(AmfValue, AssigningANumberOrBooleanKeepsItsKind)
{
    Amf v;
    v["k"] = 0;
    EXPECT_EQ(v["k"].type(), Amf::Integer);
    EXPECT_EQ(v["k"].toInt(), 0);
    v["k"] = -7;
    EXPECT_EQ(v["k"].intValue(), -7);
    v["k"] = 1.5;
    EXPECT_EQ(v["k"].type(), Amf::Double);
    EXPECT_EQ(v["k"].doubleValue(), 1.5);
    v["k"] = true;
    EXPECT_EQ(v["k"].type(), Amf::True);
    v["k"] = false;
    EXPECT_EQ(v["k"].type(), Amf::False);
    v["k"] = "0";
    EXPECT_EQ(v["k"].type(), Amf::String);
    EXPECT_EQ(v["k"].str(), "0");
}

TEST(AmfValue, SetTypeKeepsTheSameKindAndResetsAnother)
{
    Amf s("abc");
    s.setType(Amf::String);
    EXPECT_EQ(s.str(), "abc");
    s.setType(Amf::Integer);
    EXPECT_EQ(s.type(), uint32_t(Amf::Integer));
    EXPECT_EQ(s.toInt(), 0);

    Amf i(5);
    i.setType(Amf::Double);
    EXPECT_EQ(i.toDouble(), 0.0);
    i.setType(Amf::Date);
    EXPECT_EQ(i.dateMillis(), 0.0);

    Amf a;
    a["k"] = 1;
    a.setType(Amf::Array);
    EXPECT_TRUE(a.hasKey("k"));
    a.setType(Amf::String);
    EXPECT_EQ(a.str(), "");
    a.setType(Amf::ByteArray);
    EXPECT_TRUE(a.bytes().empty());
}

TEST(AmfValue, CodesOutsideTheTableBehaveLikeUndefined)
{
    for (uint32_t code : {7u, 10u, 11u, 13u, 200u, 0xFFFFFFFFu}) {
        Amf v = ofType(code);
        EXPECT_EQ(v.type(), code);
        EXPECT_TRUE(v.isUndefined());
        EXPECT_FALSE(v.toBool());
        EXPECT_EQ(v.toInt(), 0);
        EXPECT_EQ(v.toDouble(), 0.0);
        EXPECT_EQ(v.toString(), "");
        EXPECT_EQ(v.dump(), "undefined");
        EXPECT_TRUE(v.empty());
        EXPECT_EQ(v.encodeToBytes(), std::vector<uint8_t>{0x00});
        EXPECT_EQ(v, Amf());
    }
}

TEST(AmfValue, MutableMemberAccessMakesAnArrayAndInserts)
{
    Amf v(7);
    Amf& m = v["name"];
    EXPECT_TRUE(m.isUndefined());
    ASSERT_TRUE(v.isArray());
    EXPECT_EQ(v.memberCount(), 1u);
    EXPECT_EQ(v.denseCount(), 0u);
    EXPECT_TRUE(v.hasKey("name"));

    // Reading a missing member through the mutable form leaves it behind.
    Amf r;
    r["present"] = 1;
    (void)r["missing"].toInt();
    EXPECT_TRUE(r.hasKey("missing"));
    EXPECT_EQ(r.memberCount(), 2u);
}

TEST(AmfValue, ReadOnlyAccessNeverChangesTheValue)
{
    Amf v;
    v["present"] = 3;
    const Amf& cv = v;
    EXPECT_EQ(cv["present"].toInt(), 3);
    EXPECT_TRUE(cv["missing"].isUndefined());
    EXPECT_TRUE(cv[std::string("missing")].isUndefined());
    EXPECT_FALSE(v.hasKey("missing"));
    EXPECT_EQ(v.memberCount(), 1u);
    EXPECT_TRUE(cv.at(5).isUndefined());
    EXPECT_EQ(v.denseCount(), 0u);
    EXPECT_EQ(cv.find("present")->toInt(), 3);
    EXPECT_EQ(cv.find("missing"), nullptr);

    const Amf i(9);
    EXPECT_TRUE(i["x"].isUndefined());
    EXPECT_FALSE(i.hasKey("x"));
    EXPECT_EQ(i.type(), uint32_t(Amf::Integer));
    EXPECT_EQ(i.toInt(), 9);
    EXPECT_TRUE(i.members().empty());
    EXPECT_TRUE(i.dense().empty());
}

TEST(AmfValue, EraseMakesAnArrayAndToleratesMissingNames)
{
    Amf a;
    a["x"] = 1;
    a.push_back(Amf(2));
    a.erase("missing");
    EXPECT_EQ(a.memberCount(), 1u);
    EXPECT_EQ(a.denseCount(), 1u);
    a.erase("x");
    EXPECT_FALSE(a.hasKey("x"));

    Amf s("text");
    s.erase("x");
    EXPECT_TRUE(s.isArray());
    EXPECT_TRUE(s.empty());
}

TEST(AmfValue, ConversionTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { Amf v; bool b; int32_t i; double d; std::string s; };
    const Case cases[] = {
        {Amf(true), true, 1, 1.0, "1"},
        {Amf(false), false, 0, 0.0, "0"},
        {Amf(0), false, 0, 0.0, "0"},
        {Amf(-42), true, -42, -42.0, "-42"},
        {Amf(2.0), true, 2, 2.0, "2.0000"},
        {Amf(-0.5), true, 0, -0.5, "-0.5000"},
        {Amf(-2.9), true, -2, -2.9, "-2.9000"},
        {Amf(0.0), false, 0, 0.0, "0.0000"},
        {Amf(1e300), true, std::numeric_limits<int32_t>::max(), 1e300, Amf(1e300).toString()},
        {Amf(-1e300), true, std::numeric_limits<int32_t>::min(), -1e300, Amf(-1e300).toString()},
        {Amf(" 42x"), true, 42, 42.0, " 42x"},
        {Amf("12abc"), true, 12, 12.0, "12abc"},
        {Amf("4294967297"), true, 1, 4294967297.0, "4294967297"},
        {Amf("true"), false, 0, 0.0, "true"},
        {Amf("yes"), false, 0, 0.0, "yes"},
        {Amf("1"), true, 1, 1.0, "1"},
        {Amf("-7.5e1"), true, -7, -75.0, "-7.5e1"},
        {Amf(""), false, 0, 0.0, ""},
        {Amf(), false, 0, 0.0, ""},
        {ofType(Amf::Null), false, 0, 0.0, ""},
        {Amf::makeDate(1500), false, 0, 0.0, ""},
        {Amf{Amf(1)}, false, 0, 0.0, ""},
        {Amf::makeBytes(reinterpret_cast<const uint8_t*>("12"), 2), false, 0, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.dump());
        EXPECT_EQ(c.v.toBool(), c.b);
        EXPECT_EQ(c.v.toInt(), c.i);
        EXPECT_EQ(c.v.toDouble(), c.d);
        EXPECT_EQ(c.v.toString(), c.s);
    }
    // NaN counts as true and converts to 0 instead of undefined behaviour.
    EXPECT_TRUE(Amf(nan).toBool());
    EXPECT_EQ(Amf(nan).toInt(), 0);
    EXPECT_TRUE(std::isnan(Amf(nan).toDouble()));
    EXPECT_EQ(Amf(2147483647.5).toInt(), 2147483647);
    EXPECT_EQ(Amf(-2147483648.5).toInt(), -2147483647 - 1);
    EXPECT_EQ(Amf(std::numeric_limits<double>::infinity()).toInt(), 2147483647);
}

TEST(AmfValue, EmptyAndClear)
{
    EXPECT_TRUE(Amf(0).empty());
    EXPECT_TRUE(ofType(Amf::Null).empty());
    EXPECT_TRUE(Amf(5).empty());
    EXPECT_TRUE(Amf("").empty());
    EXPECT_FALSE(Amf("x").empty());
    EXPECT_TRUE(Amf::makeArray().empty());
    Amf oneUndefinedMember;
    oneUndefinedMember["m"];
    EXPECT_FALSE(oneUndefinedMember.empty());
    EXPECT_FALSE(Amf{Amf()}.empty());

    Amf d(3.5);
    d.clear();
    EXPECT_EQ(d.type(), uint32_t(Amf::Double));
    EXPECT_EQ(d.toDouble(), 0.0);

    Amf date = Amf::makeDate(99);
    date.clear();
    EXPECT_TRUE(date.isDate());
    EXPECT_EQ(date.dateMillis(), 0.0);

    Amf a{Amf(1), Amf(2)};
    a["x"] = "y";
    a.clear();
    EXPECT_TRUE(a.isArray());
    EXPECT_EQ(a.memberCount(), 0u);
    EXPECT_EQ(a.denseCount(), 0u);

    Amf s("abc");
    s.clear();
    EXPECT_TRUE(s.isString());
    EXPECT_EQ(s.str(), "");
}

TEST(AmfValue, CopiesAreDeepAndMovesEmptyTheSource)
{
    Amf src;
    src["inner"]["k"] = 1;
    src["list"].push_back(Amf("a"));
    Amf copy(src);
    copy["inner"]["k"] = 2;
    copy["list"].at(0) = "b";
    EXPECT_EQ(src["inner"]["k"].toInt(), 1);
    EXPECT_EQ(src["list"].at(0).str(), "a");

    Amf assigned;
    assigned = src;
    EXPECT_EQ(assigned, src);
    assigned["inner"].erase("k");
    EXPECT_TRUE(src["inner"].hasKey("k"));

    Amf moved(std::move(copy));
    EXPECT_TRUE(copy.isUndefined());
    EXPECT_EQ(moved["inner"]["k"].toInt(), 2);

    Amf target("old");
    target = std::move(moved);
    EXPECT_TRUE(moved.isUndefined());
    EXPECT_TRUE(target.isArray());

    Amf self("keep");
    Amf& alias = self;
    self = std::move(alias);
    EXPECT_EQ(self.str(), "keep");
    self = alias;
    EXPECT_EQ(self.str(), "keep");
}

// Assigning a part of a value to the value itself must copy the part out
// before the old content goes (caught by the sanitizer build otherwise).
TEST(AmfValue, AssigningAPartOfTheValueToItself)
{
    Amf a;
    a["s"] = "text";
    a = a["s"];
    EXPECT_EQ(a.str(), "text");

    Amf b;
    b["inner"]["k"] = 5;
    b = b["inner"];
    EXPECT_EQ(b["k"].toInt(), 5);
    EXPECT_EQ(b.memberCount(), 1u);

    Amf c;
    c["name"] = "abc";
    c = c["name"].str();
    EXPECT_EQ(c.str(), "abc");

    Amf d;
    d["list"].push_back(Amf("x"));
    d = std::move(d["list"]);
    ASSERT_EQ(d.denseCount(), 1u);
    EXPECT_EQ(d.at(0).str(), "x");

    Amf e;
    e["x"] = 1;
    e["copy"] = e;
    EXPECT_EQ(e["copy"]["x"].toInt(), 1);
    EXPECT_TRUE(e["copy"]["copy"].isUndefined());

    Amf f;
    f.push_back(Amf(1));
    f.push_back(f);
    ASSERT_EQ(f.denseCount(), 2u);
    EXPECT_EQ(f.at(1).denseCount(), 1u);
}

TEST(AmfValue, DumpOfScalars)
{
    const uint8_t three[] = {1, 2, 3};
    struct Case { Amf v; std::string text; };
    const Case cases[] = {
        {Amf(), "undefined"},
        {ofType(Amf::Null), "null"},
        {Amf(false), "false"},
        {Amf(true), "true"},
        {Amf(-12), "-12"},
        {Amf(1.5), "1.5000"},
        {Amf(-0.00004), "-0.0000"},
        {Amf("a\"b"), "\"a\"b\""},
        {Amf("line\nbreak\\"), "\"line\nbreak\\\""},
        {Amf::makeDate(1500), "Date(1.500)"},
        {Amf::makeDate(-250), "Date(-0.250)"},
        {Amf::makeBytes(three, 3), "ByteArray(3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.dump(), c.text);
}

TEST(AmfValue, DumpOfArrays)
{
    Amf v;
    v["b"] = "x";
    v["a"] = 1;
    v.push_back(Amf(true));
    EXPECT_EQ(v.dump(), "{\n"
                        "    \"a\":1,\n"
                        "    \"b\":\"x\",\n"
                        "    - - -\n"
                        "    0: true,\n"
                        "}");

    EXPECT_EQ(Amf::makeArray().dump(), "{\n}");

    Amf nested;
    nested["inner"]["k"] = 2.0;
    nested["inner"].push_back(Amf::makeArray());
    nested["z"] = Amf{Amf(1), Amf(2)};
    EXPECT_EQ(nested.dump(), "{\n"
                             "    \"inner\":{\n"
                             "        \"k\":2.0000,\n"
                             "        - - -\n"
                             "        0: {\n"
                             "        },\n"
                             "    },\n"
                             "    \"z\":{\n"
                             "        0: 1,\n"
                             "        1: 2,\n"
                             "    },\n"
                             "}");

    // Members print in plain bytewise order: a prefix first, capitals before
    // small letters, bytes above 0x7F last.
    Amf order;
    order["ab"] = 1;
    order["a"] = 1;
    order["B"] = 1;
    order["\xC3\xA9"] = 1;
    std::string names;
    for (const auto& m : order.members())
        names += m.first + "|";
    EXPECT_EQ(names, "B|a|ab|\xC3\xA9|");

    std::ostringstream deeper;
    Amf{Amf(1)}.print(deeper, 2);
    EXPECT_EQ(deeper.str(), "{\n        0: 1,\n    }");
}

TEST(AmfValue, TextFormIgnoresTheStreamLocale)
{
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new GroupingPunct));
    Amf v;
    v["i"] = 1234567;
    v["d"] = 1234.5;
    v["t"] = Amf::makeDate(1234567);
    for (int i = 0; i < 1001; ++i)
        v.push_back(Amf());
    v.print(out, 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("\"i\":1234567,"), std::string::npos);
    EXPECT_NE(text.find("\"d\":1234.5000,"), std::string::npos);
    EXPECT_NE(text.find("\"t\":Date(1234.567),"), std::string::npos);
    EXPECT_NE(text.find("    1000: undefined,"), std::string::npos);
    EXPECT_EQ(Amf(1234.5).toString(), "1234.5000");
}

TEST(AmfWriteBuffer, AppendsFillChunksOfAThousandBytes)
{
    core::AmfWriteBuffer buffer;
    std::vector<uint8_t> bytes(2500);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7);
    buffer.append(bytes.data(), 300);
    buffer.append(bytes.data() + 300, 1200);
    buffer.appendByte(bytes[1500]);
    buffer.append(bytes.data() + 1501, 999);
    EXPECT_EQ(buffer.size(), 2500u);
    std::vector<uint32_t> used;
    for (auto* c = buffer.firstChunk(); c; c = c->next)
        used.push_back(c->used);
    EXPECT_EQ(used, (std::vector<uint32_t>{1000, 1000, 500}));
    EXPECT_EQ(buffer.join(), bytes);
}

TEST(AmfWriteBuffer, EncodingALargeValueJoinsToTheSameBytes)
{
    Amf v;
    for (int i = 0; i < 500; ++i)
        v.push_back(Amf("item" + std::to_string(i)));
    core::AmfWriteBuffer buffer;
    core::AmfStringTable strings;
    const uint32_t written = v.encode(buffer, strings);
    EXPECT_EQ(written, buffer.size());
    EXPECT_GT(written, 3000u);
    for (auto* c = buffer.firstChunk(); c && c->next; c = c->next)
        EXPECT_EQ(c->used, core::AmfWriteBuffer::ChunkSize);
    const std::vector<uint8_t> bytes = buffer.join();
    Amf back;
    EXPECT_EQ(back.decode(bytes.data(), int32_t(bytes.size())), int32_t(bytes.size()));
    EXPECT_EQ(back, v);
}
