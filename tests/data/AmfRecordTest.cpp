#include <gtest/gtest.h>

#include <limits>

#include "data/AmfRecord.h"

#include "data/DataTestSupport.h"

using datatest::object;

namespace {

core::Amf nullValue()
{
    core::Amf v;
    v.setType(core::Amf::Null);
    return v;
}

#define PROBE_FIELDS(F)                                   \
    F(0, "i", int32_t, i)                                 \
    F(1, "b", bool, b)                                    \
    F(2, "d", double, d)                                  \
    F(3, "s", std::string, s)                             \
    F(4, "c", HtmlColor, c)                               \
    F(5, "oi", boost::optional<int32_t>, oi)              \
    F(6, "m", AmfLongMap<int32_t>, m)                     \
    F(7, "om", boost::optional<AmfLongMap<int32_t>>, om)

class Probe {
    AMF_RECORD(Probe, PROBE_FIELDS)
};

#define OUTER_FIELDS(F)                  \
    F(0, "id", int32_t, id)              \
    F(1, "inner", Probe, inner)          \
    F(2, "list", AmfMap<Probe>, list)

class Outer {
    AMF_RECORD(Outer, OUTER_FIELDS)
};
AMF_RECORD_READER(Outer, readOuter)

} // namespace

TEST(AmfRecord, ConvertsEachKindByTheFieldType)
{
    struct Case {
        core::Amf value;
        int32_t i;
        bool b;
        double d;
        std::string s;
    };
    const Case cases[] = {
        {core::Amf(true), 1, true, 1.0, "1"},
        {core::Amf(false), 0, false, 0.0, "0"},
        {core::Amf(int32_t(-7)), -7, true, -7.0, "-7"},
        {core::Amf(2.9), 2, true, 2.9, "2.9000"},
        {core::Amf(-2.9), -2, true, -2.9, "-2.9000"},
        {core::Amf(1.5), 1, true, 1.5, "1.5000"},
        {core::Amf("12abc"), 12, true, 12.0, "12abc"},
        {core::Amf("  -3"), -3, true, -3.0, "  -3"},
        {core::Amf("true"), 0, false, 0.0, "true"},
        {core::Amf("1"), 1, true, 1.0, "1"},
        {core::Amf::makeDate(5000.0), 0, false, 0.0, ""},
        {core::Amf::makeArray(), 0, false, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        core::Amf src = object({{"i", c.value}, {"b", c.value}, {"d", c.value}, {"s", c.value}});
        Probe p = Probe::fromAmf(src);
        EXPECT_EQ(p.i(), c.i);
        EXPECT_EQ(p.b(), c.b);
        EXPECT_DOUBLE_EQ(p.d(), c.d);
        EXPECT_EQ(p.s(), c.s);
        EXPECT_TRUE(p.has<Probe::Field::i>());
    }
}

TEST(AmfRecord, AbsentAndNullMembersMakeNoEntry)
{
    Probe present = Probe::fromAmf(object({{"i", false}, {"oi", false}, {"s", ""}}));
    EXPECT_TRUE(present.has<Probe::Field::i>());
    EXPECT_EQ(present.i(), 0);
    ASSERT_TRUE(present.oi());
    EXPECT_EQ(*present.oi(), 0);
    EXPECT_TRUE(present.has<Probe::Field::s>()); // an empty text is still an entry

    Probe nulls = Probe::fromAmf(object({{"i", nullValue()}, {"oi", nullValue()}, {"s", core::Amf()}}));
    EXPECT_FALSE(nulls.has<Probe::Field::i>());
    EXPECT_FALSE(nulls.oi());
    EXPECT_FALSE(nulls.has<Probe::Field::s>());
    EXPECT_EQ(nulls.amfRecord().entryCount(), 0u);

    // Defaults of every kind, without creating an entry.
    Probe none = Probe::fromAmf(core::Amf(int32_t(5))); // not an object
    EXPECT_EQ(none.i(), 0);
    EXPECT_FALSE(none.b());
    EXPECT_EQ(none.d(), 0.0);
    EXPECT_EQ(none.s(), "");
    EXPECT_EQ(none.c().value, 0u);
    EXPECT_FALSE(none.oi());
    EXPECT_TRUE(none.m().empty());
    EXPECT_FALSE(none.om());
    EXPECT_EQ(none.amfRecord().entryCount(), 0u);
    EXPECT_EQ(&none.s(), &amfEmptyValue<std::string>()); // shared, not copied
}

TEST(AmfRecord, DenseElementsAreNotMembers)
{
    core::Amf src = core::Amf::makeArray();
    src.push_back(core::Amf(int32_t(9)));
    Probe p = Probe::fromAmf(src);
    EXPECT_FALSE(p.has<Probe::Field::i>());
}

TEST(AmfRecord, ColoursAreParsedFromTheirText)
{
    struct Case {
        core::Amf value;
        uint32_t color;
    };
    const Case cases[] = {
        {core::Amf("#1B455D"), 0x1B455D},
        {core::Amf("0x00ff00"), 0x00FF00},
        {core::Amf("A80000"), 0xA80000},
        {core::Amf("#FFF"), 0},          // shorter than six characters
        {core::Amf("zzzzzz"), 0},        // no hexadecimal digit
        {core::Amf("FFFFFFFFFF"), 0xFFFFFFFF},
        {core::Amf(int32_t(123456)), 0x123456}, // read through its decimal text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Probe p = Probe::fromAmf(object({{"c", c.value}}));
        EXPECT_EQ(p.c().value, c.color);
        EXPECT_TRUE(p.has<Probe::Field::c>());
    }
}

TEST(AmfRecord, ReadingKeepsExistingEntriesAndSetReplaces)
{
    AmfRecord rec;
    rec.read<int32_t>(object({{"a", int32_t(1)}}), 0, "a");
    rec.read<int32_t>(object({{"a", int32_t(2)}, {"b", int32_t(3)}}), 0, "a");
    rec.read<int32_t>(object({{"a", int32_t(2)}, {"b", int32_t(3)}}), 1, "b");
    EXPECT_EQ(rec.get<int32_t>(0), 1);
    EXPECT_EQ(rec.get<int32_t>(1), 3);

    rec.set<std::string>(0, "text");
    EXPECT_EQ(rec.get<std::string>(0), "text");
    // A read of the wrong type gives the default instead of throwing.
    EXPECT_EQ(rec.get<int32_t>(0), 0);
    EXPECT_EQ(rec.get<AmfMap<int32_t>>(1).size(), 0u);
    EXPECT_FALSE(rec.has(200));
    EXPECT_EQ(rec.get<double>(200), 0.0);
    EXPECT_EQ(rec.entryCount(), 2u);

    // A second source read into a filled record only adds missing fields.
    AmfRecord twice;
    Probe::readFields(twice, object({{"i", int32_t(1)}, {"s", "first"}}));
    Probe::readFields(twice, object({{"i", int32_t(2)}, {"b", true}, {"c", "#0000FF"}, {"s", nullValue()}}));
    EXPECT_EQ(twice.get<int32_t>(Probe::Field::i), 1);
    EXPECT_EQ(twice.get<std::string>(Probe::Field::s), "first");
    EXPECT_TRUE(twice.get<bool>(Probe::Field::b));
    EXPECT_EQ(twice.get<HtmlColor>(Probe::Field::c).value, 0xFFu);
    twice.erase(Probe::Field::i);
    EXPECT_FALSE(twice.has(Probe::Field::i));
    EXPECT_EQ(twice.get<std::string>(Probe::Field::s), "first");
    EXPECT_EQ(twice.get<HtmlColor>(Probe::Field::c).value, 0xFFu);
    EXPECT_EQ(twice.entryCount(), 3u);

    Probe p;
    p.set<Probe::Field::oi>(boost::optional<int32_t>(4));
    EXPECT_EQ(*p.oi(), 4);

    // An entry replaced by one of another type again and again leaves no
    // room behind that the record keeps: copies and later entries still
    // read what was set last.
    AmfRecord changing;
    changing.set<std::string>(1, "kept");
    for (int32_t n = 0; n < 100000; ++n) {
        if (n % 2)
            changing.set<int32_t>(3, n);
        else
            changing.set<std::string>(3, std::string(40, char('a' + n % 26)));
    }
    changing.set<double>(250, 2.5);
    const AmfRecord copy = changing;
    for (const AmfRecord* r : {static_cast<const AmfRecord*>(&changing), &copy}) {
        EXPECT_EQ(r->get<int32_t>(3), 99999);
        EXPECT_EQ(r->get<std::string>(1), "kept");
        EXPECT_EQ(r->get<double>(250), 2.5);
        EXPECT_EQ(r->entryCount(), 3u);
    }
}

TEST(AmfRecord, NestedRecordsAndTablesAreDeepValues)
{
    core::Amf src = object({{"id", int32_t(1)},
                            {"inner", object({{"i", int32_t(5)}, {"s", "x"}})},
                            {"list", object({{"k", object({{"i", int32_t(6)}})}, {"j", "text"}})}});
    Outer a = readOuter(src);
    src = core::Amf(); // nothing points back into the source
    EXPECT_EQ(a.inner().i(), 5);
    EXPECT_EQ(a.inner().s(), "x");
    ASSERT_EQ(a.list().size(), 2u);
    EXPECT_EQ(a.list().at("k").i(), 6);
    EXPECT_EQ(a.list().at("j").amfRecord().entryCount(), 0u); // a text element: empty record

    Outer b = a;
    Probe changed = b.inner();
    changed.set<Probe::Field::i>(9);
    b.set<Outer::Field::inner>(changed);
    EXPECT_EQ(a.inner().i(), 5);
    EXPECT_EQ(b.inner().i(), 9);

    // A nested record whose member is a text still gets an entry.
    Outer c = readOuter(object({{"inner", "text"}}));
    EXPECT_TRUE(c.has<Outer::Field::inner>());
    EXPECT_EQ(c.inner().amfRecord().entryCount(), 0u);
    // An optional table given a number is engaged and empty.
    Probe d = Probe::fromAmf(object({{"om", int32_t(3)}}));
    ASSERT_TRUE(d.om());
    EXPECT_TRUE(d.om()->empty());
}

TEST(AmfLongMap, KeysByPositionOrByIntegerName)
{
    core::Amf arr = core::Amf::makeArray();
    for (int32_t x : {7, 8, 9})
        arr.push_back(core::Amf(x));
    arr["20"] = core::Amf(int32_t(1)); // named members of a mixed array are ignored
    EXPECT_EQ(readAmfLongMap<int32_t>(arr), (AmfLongMap<int32_t>{{0, 7}, {1, 8}, {2, 9}}));

    struct Case {
        const char* name;
        bool kept;
        int32_t key;
    };
    const Case cases[] = {
        {"5", true, 5},
        {"-3", true, -3},
        {"+4", true, 4},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" 6", false, 0},
        {"6 ", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AmfLongMap<int32_t> m = readAmfLongMap<int32_t>(object({{c.name, int32_t(1)}}));
        EXPECT_EQ(m.size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(m.count(c.key), 1u);
        }
    }

    // "1" comes after "01" in byte order and replaces it.
    EXPECT_EQ(readAmfLongMap<int32_t>(object({{"01", int32_t(1)}, {"1", int32_t(2)}})),
              (AmfLongMap<int32_t>{{1, 2}}));
    // Not an object: empty. Null elements still make an entry.
    EXPECT_TRUE(readAmfLongMap<int32_t>(core::Amf("12")).empty());
    AmfLongMap<std::string> texts = readAmfLongMap<std::string>(object({{"3", nullValue()}}));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[3], "");
}

TEST(AmfMap, KeysByPositionTextOrByName)
{
    core::Amf arr = core::Amf::makeArray();
    for (int32_t x = 0; x < 11; ++x)
        arr.push_back(core::Amf(x * 10));
    AmfMap<int32_t> m = readAmfMap<int32_t>(arr);
    std::vector<std::string> keys;
    for (const auto& e : m)
        keys.push_back(e.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "10", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(m["10"], 100);

    AmfMap<AmfLongMap<int32_t>> nested =
        readAmfMap<AmfLongMap<int32_t>>(object({{"a", object({{"1", int32_t(2)}})}, {"", int32_t(4)}}));
    EXPECT_EQ(nested["a"], (AmfLongMap<int32_t>{{1, 2}}));
    EXPECT_TRUE(nested.count(""));
    EXPECT_TRUE(nested[""].empty());
    EXPECT_TRUE(readAmfMap<int32_t>(core::Amf(true)).empty());
}

TEST(AmfRecord, SurvivesDecodedHostileInput)
{
    // A record read from whatever a truncated or odd message decodes to.
    const std::vector<std::vector<uint8_t>> inputs = {
        {0x0A, 0x0B, 0x01, 0x03, 'i', 0x05, 0x7F, 0xF0, 0, 0, 0, 0, 0, 0, 0x01}, // NaN
        {0x09, 0x01, 0x03, 'm', 0x09, 0x03, 0x01, 0x04, 0x05, 0x01},
        {0x0C, 0x03, 0x00},
    };
    for (const auto& bytes : inputs) {
        core::Amf v;
        v.decode(bytes.data(), int32_t(bytes.size()));
        Probe p = Probe::fromAmf(v);
        (void)p.i();
        (void)p.m();
    }
}
