#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/DataTestSupport.h"
#include "data/StaticTableLoader.h"
#include "data/StaticTableSamples.h"
#include "data/World.h"
#include "data/WorldData.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

namespace static_tables_test {

template <class C>
C parse(core::Amf value)
{
    boost::any result = StaticTables::parseTable<C>(std::move(value));
    const std::shared_ptr<C>* table = boost::any_cast<std::shared_ptr<C>>(&result);
    if (!table || !*table) {
        ADD_FAILURE() << "the parse result holds another type";
        return C();
    }
    return std::move(**table);
}

template <class Map>
std::vector<typename Map::key_type> keysOf(const Map& m)
{
    std::vector<typename Map::key_type> keys;
    for (const auto& e : m)
        keys.push_back(e.first);
    return keys;
}

// Types compared field by field after a round trip; the others (records,
// expressions) are checked for presence only.
template <class T, class = void>
struct Comparable : std::false_type {};
template <class T>
struct Comparable<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

// Every field with a member name has an entry equal to the member converted
// to the field's type.
template <class R>
void expectFieldsFrom(const R& record, const core::Amf& source, const std::string& where)
{
    size_t expected = 0;
    R::visitFieldTypes([&](uint8_t, const char* key, auto*) { expected += *key ? 1 : 0; });
    size_t seen = 0;
    record.visitFieldValues([&](uint8_t index, const char* key, const auto& value) {
        using Field = std::decay_t<decltype(value)>;
        if (!*key)
            return;
        ++seen;
        if constexpr (Comparable<Field>::value) {
            EXPECT_TRUE(value == AmfValue<Field>::from(source[key]))
                << where << " field " << int(index) << " \"" << key << "\"";
        }
    });
    EXPECT_EQ(seen, expected) << where;
}

template <class T>
void expectElement(const T& element, const core::Amf& source, const std::string& where)
{
    if constexpr (std::is_same<T, ItemTpl>::value) {
        expectFieldsFrom(static_cast<const ItemTplBase&>(element), source, where);
    } else if constexpr (static_table_samples::HasFieldList<T>::value) {
        expectFieldsFrom(element, source, where);
    } else if constexpr (Comparable<T>::value) {
        EXPECT_TRUE(element == AmfValue<T>::from(source)) << where;
    }
}

template <class C, class = void>
struct IsTable : std::false_type {};
template <class C>
struct IsTable<C, std::void_t<typename C::key_type>> : std::true_type {};

// The table read back equals the file it was parsed from, key for key and
// field for field.
template <class C>
void expectTableFrom(const C& table, const core::Amf& file, const std::string& where)
{
    if constexpr (IsTable<C>::value) {
        EXPECT_EQ(table.size(), file.memberCount()) << where;
        for (const auto& m : file.members()) {
            typename C::key_type key{};
            if constexpr (std::is_same<typename C::key_type, int32_t>::value) {
                ASSERT_TRUE(parseAmfLongMapKey(m.first, key)) << where;
            } else {
                key = m.first;
            }
            auto it = table.find(key);
            ASSERT_NE(it, table.end()) << where << " key " << m.first;
            expectElement(it->second, m.second, where + " row " + m.first);
        }
    } else {
        expectElement(table, file, where);
    }
}

template <class C, class Get, class Clear>
void sweepOne(const char* key, Get get, Clear clear)
{
    SCOPED_TRACE(key);
    const StaticTables::Entry* entry = StaticTables::findEntry(key);
    ASSERT_NE(entry, nullptr);

    const core::Amf first = static_table_samples::tableSample<C>(1, 3);
    ASSERT_TRUE(entry->store(entry->need.converter(core::Amf(first)), std::string()));
    expectTableFrom<C>(get(), first, std::string(key) + " first");

    // A second store replaces the table whole.
    const core::Amf second = static_table_samples::tableSample<C>(2, 2);
    ASSERT_TRUE(entry->store(entry->need.converter(core::Amf(second)), std::string()));
    expectTableFrom<C>(get(), second, std::string(key) + " second");

    // A result of another type, or none, is refused and changes nothing.
    EXPECT_FALSE(entry->store(boost::any(std::make_shared<int>(3)), std::string()));
    EXPECT_FALSE(entry->store(boost::any(), std::string()));
    EXPECT_FALSE(entry->store(boost::any(C()), std::string()));
    expectTableFrom<C>(get(), second, std::string(key) + " after refused stores");

    clear();
}

} // namespace static_tables_test

using static_tables_test::keysOf;
using static_tables_test::parse;

TEST(StaticTableList, EveryKeyOnceInRegistrationOrder)
{
    const auto& entries = StaticTables::entries();
    ASSERT_EQ(entries.size(), 184u);
    std::set<std::string> keys;
    for (const auto& e : entries)
        EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_STREQ(entries.front().key, "settings");
    EXPECT_STREQ(entries[83].key, "moneyTypes");
    EXPECT_STREQ(entries[172].key, "clanConst");
    EXPECT_STREQ(entries.back().key, "chests");
    EXPECT_EQ(StaticTables::findEntry("enum"), &entries[31]);
    EXPECT_EQ(StaticTables::findEntry("dataFiles"), nullptr);
}

// Every table of the list travels from a file built from its record type's
// field list through parse and store to its getter.
TEST(StaticTableList, EveryTableParsesStoresAndReadsBack)
{
#define TARVENOR_SWEEP_TABLE(key, Name, Kind, Type)                                           \
    static_tables_test::sweepOne<StaticTableKind::Kind<Type>>(                                 \
        #key, []() -> const StaticTableKind::Kind<Type>& { return World::instance().get##Name(); }, \
        []() { World::instance().set##Name(StaticTableKind::Kind<Type>()); });
    TARVENOR_STATIC_TABLES(TARVENOR_SWEEP_TABLE)
#undef TARVENOR_SWEEP_TABLE
}

TEST(StaticTableBlock, IdKeysFromMemberNames)
{
    struct Case {
        const char* name;
        bool kept;
        int32_t key;
    };
    const Case cases[] = {
        {"5", true, 5},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"+12", true, 12},
        {"007", true, 7},
        {"-0", true, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"4294967296", false, 0},
        {"99999999999999999999", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"+-1", false, 0},
        {"1.0", false, 0},
        {"0x1", false, 0},
        {"1,000", false, 0},
        {"abc", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = parse<AmfLongMap<AreaBot>>(object({{c.name, object({{"zone", "z"}})}}));
        if (c.kept)
            EXPECT_EQ(keysOf(table), std::vector<int32_t>{c.key});
        else
            EXPECT_TRUE(table.empty());
    }
}

TEST(StaticTableBlock, OneNumberUnderSeveralNamesKeepsTheLastInByteOrder)
{
    const auto table = parse<AmfLongMap<AreaBot>>(
        object({{"1", object({{"zone", "plain"}})}, {"01", object({{"zone", "zero"}})}, {"+1", object({{"zone", "plus"}})}}));
    ASSERT_EQ(keysOf(table), std::vector<int32_t>{1});
    EXPECT_EQ(table.at(1).zone(), "plain");
}

TEST(StaticTableBlock, DenseElementsHideNamedMembers)
{
    core::Amf v = array({object({{"id", i(10)}}), object({{"id", i(20)}}), "text"});
    v["7"] = object({{"id", i(70)}});
    const auto ids = parse<AmfLongMap<AreaBot>>(v);
    ASSERT_EQ(keysOf(ids), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ids.at(0).id(), 10); // the key and the "id" field are independent
    EXPECT_EQ(ids.at(1).id(), 20);
    EXPECT_TRUE(ids.at(2).amfRecord().empty()); // an element that is no object

    const auto names = parse<AmfMap<Skill>>(v);
    EXPECT_EQ(keysOf(names), (std::vector<std::string>{"0", "1", "2"}));
}

TEST(StaticTableBlock, TextKeysKeepEveryName)
{
    const auto table = parse<AmfMap<ClientColor>>(object({{"", object({})}, {"007", object({})}, {"+x y", object({})}}));
    EXPECT_EQ(keysOf(table), (std::vector<std::string>{"", "+x y", "007"}));
}

TEST(StaticTableBlock, ATopValueThatIsNoObjectGivesAnEmptyTable)
{
    const core::Amf values[] = {core::Amf(), null(), i(5), core::Amf("text"), core::Amf::makeArray(), object({})};
    for (const core::Amf& v : values) {
        SCOPED_TRACE(v.dump());
        EXPECT_TRUE(parse<AmfLongMap<Area>>(v).empty());
        EXPECT_TRUE(parse<AmfMap<Skill>>(v).empty());
        EXPECT_TRUE(parse<Settings>(v).amfRecord().empty());
        EXPECT_TRUE(parse<AmfMap<AmfMap<int32_t>>>(v).empty());
    }
    // Stored, the empty table replaces the previous one.
    World& world = World::instance();
    world.setAreas({{1, Area()}});
    const StaticTables::Entry* areas = StaticTables::findEntry("areas");
    ASSERT_TRUE(areas->store(areas->need.converter(core::Amf()), std::string()));
    EXPECT_TRUE(world.getAreas().empty());
}

TEST(StaticTableBlock, PropertyClassRowsAndSharedMembers)
{
    const auto links = parse<AmfLongMap<AreaLink>>(object({{"12", object({{"toId", i(3)}, {"areObjAlt", "gate"}})},
                                                           {"+13", object({})},
                                                           {"-0", "not an object"},
                                                           {"word", object({{"toId", i(9)}})}}));
    ASSERT_EQ(keysOf(links), (std::vector<int32_t>{0, 12, 13}));
    EXPECT_EQ(links.at(12).getToId(), 3);
    // One member read by two properties reaches both, although the parse
    // moves texts out of the file.
    EXPECT_EQ(links.at(12).getAreObjAlt(), "gate");
    EXPECT_EQ(links.at(12).getAreObjAlt2(), "gate");
    EXPECT_EQ(links.at(0).getToId(), 0);
}

TEST(StaticTableBlock, NpcOffersThroughTheSharedRoutine)
{
    const core::Amf file = object({{"3", object({{"npcId", i(8)}})}, {"x", object({{"npcId", i(9)}})}});
    const auto offers = parse<AmfLongMap<NpcItem>>(file);
    ASSERT_EQ(keysOf(offers), std::vector<int32_t>{3});
    EXPECT_EQ(offers.at(3).npcId(), 8);
    EXPECT_EQ(keysOf(readAmfLongMap<NpcItem>(file)), keysOf(offers));
}

TEST(StaticTableBlock, TranslationWithAndWithoutItsFileName)
{
    World& world = World::instance();
    const StaticTables::Entry* entry = StaticTables::findEntry("translation");
    ASSERT_NE(entry, nullptr);
    // Starts from no translation in use, whatever an earlier test chose.
    world.setTranslation({});
    const core::Amf file = object({{"d41d8cd98f00b204e9800998ecf8427e", "Hello"}});
    ASSERT_TRUE(entry->store(entry->need.converter(core::Amf(file)), "data/translation.amf?ux=4"));
    EXPECT_TRUE(world.getTranslation().empty());
    EXPECT_EQ(world.getPendingTranslation().at("d41d8cd98f00b204e9800998ecf8427e"), "Hello");
    ASSERT_TRUE(entry->store(entry->need.converter(core::Amf(file)), std::string()));
    EXPECT_EQ(world.getTranslation().at("d41d8cd98f00b204e9800998ecf8427e"), "Hello");
    world.setTranslation({});
    world.setTranslation({}, "x");
}
