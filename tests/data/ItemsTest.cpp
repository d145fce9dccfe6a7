#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/House.h"
#include "data/ItemCategory.h"
#include "data/ItemData.h"
#include "data/ItemInfo.h"
#include "data/ItemSubType.h"
#include "data/ItemTpl.h"
#include "data/ItemType.h"
#include "data/Part.h"
#include "data/Quality.h"
#include "data/RepairType.h"
#include "data/ShipItemInfo.h"
#include "data/Slot.h"
#include "data/World.h"

using datatest::i;
using datatest::null;
using datatest::object;

// Installs templates in World for one test and empties the table after it.
class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AmfLongMap<ItemTpl> tpls;
        tpls[10] = readItemTpl(object({{"id", i(10)}, {"tradable", true}, {"maxDurability", i(100)}}));
        tpls[11] = readItemTpl(object({{"id", i(11)}, {"maxDurability", i(3)}}));
        World::instance().setItemTpls(std::move(tpls));
    }
    void TearDown() override { World::instance().setItemTpls({}); }
};

TEST(ItemPlaceType, CountsOrOneBarePlace)
{
    struct Case {
        core::Amf value;
        AmfMap<int32_t> places;
        bool hasCounts;
        std::string placeName;
    };
    const Case cases[] = {
        {core::Amf("bag"), {{"bag", 1}}, false, "bag"},
        {object({{"bag", i(3)}, {"belt", i(2)}}), {{"bag", 3}, {"belt", 2}}, true, "bag"},
        {object({{"bag", i(0)}}), {{"bag", 0}}, true, ""},
        {object({{"bag", i(0)}, {"belt", i(2)}}), {{"bag", 0}, {"belt", 2}}, true, "belt"},
        {core::Amf(), {{"", 1}}, false, ""},
        {object({}), {{"", 1}}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        ItemPlaceType p = ItemPlaceType::fromAmf(c.value);
        EXPECT_EQ(static_cast<const AmfMap<int32_t>&>(p), c.places);
        EXPECT_EQ(p.hasCounts, c.hasCounts);
        EXPECT_EQ(p.getPlaceName(), c.placeName);
    }
}

TEST_F(ItemsTest, ReadItemDataTakesTradableFromTheTemplateOnlyWhenAbsent)
{
    struct Case {
        int32_t tplId;
        core::Amf tradable; // undefined: member left out
        bool expected;
    };
    const Case cases[] = {
        {10, core::Amf(), true},
        {10, core::Amf(false), false},
        {10, null(), false},
        {11, core::Amf(), false},
        {999, core::Amf(), false}, // no template
        {11, core::Amf(true), true},
    };
    for (const auto& c : cases) {
        core::Amf src = object({{"id", "a1"}, {"itemTplId", i(c.tplId)}});
        if (!c.tradable.isUndefined())
            src["tradable"] = c.tradable;
        ItemData item = readItemData(src);
        EXPECT_EQ(item.getTradable(), c.expected) << c.tplId << " " << c.tradable.dump();
    }

    ItemData item = readItemData(object({{"id", i(5)}, {"itemTplId", i(10)}, {"durability", "40"},
                                         {"target", object({{"nick", "Ann"}})}}));
    EXPECT_EQ(item.getId(), "5");
    EXPECT_EQ(item.getDurability(), 40);
    EXPECT_EQ(item.getTarget().nick(), "Ann");
    ASSERT_NE(item.getTpl(), nullptr);
    EXPECT_EQ(item.getTpl()->id(), 10);
    // Without "place" the item lies under the empty name.
    EXPECT_EQ(item.getPlace(), ItemPlaceType::fromAmf(core::Amf()));
    EXPECT_FALSE(item.getPlace().hasCounts);
}

TEST_F(ItemsTest, TemplateReferenceFollowsTheCurrentTable)
{
    ItemData item = readItemData(object({{"itemTplId", i(10)}}));
    ItemData copy = item;
    ASSERT_NE(item.getTpl(), nullptr);
    // The tables are replaced at the next log-in; the item must not keep
    // pointing into the old one.
    AmfLongMap<ItemTpl> fresh;
    fresh[10] = readItemTpl(object({{"id", i(10)}, {"title", "new"}}));
    World::instance().setItemTpls(std::move(fresh));
    ASSERT_NE(copy.getTpl(), nullptr);
    EXPECT_EQ(copy.getTpl()->title(), "new");
    World::instance().setItemTpls({});
    EXPECT_EQ(item.getTpl(), nullptr);
    EXPECT_EQ(item.getMaxDurability(0.5), 0);
}

TEST_F(ItemsTest, MaxDurabilityOfBrokenItemsRoundsHalfUp)
{
    struct Case {
        int32_t tplId;
        bool broken;
        double mult;
        int32_t expected;
    };
    const Case cases[] = {
        {10, false, 0.25, 100}, {10, true, 0.25, 25}, {11, true, 0.5, 2},
        {11, false, 0.5, 3},    {999, true, 0.5, 0},  {10, true, 1e300, INT32_MAX},
    };
    for (const auto& c : cases) {
        ItemData item = readItemData(object({{"itemTplId", i(c.tplId)}, {"broken", c.broken}}));
        EXPECT_EQ(item.getMaxDurability(c.mult), c.expected) << c.tplId << " " << c.mult;
    }
}

TEST_F(ItemsTest, ItemEventsBuildAndUpdateItems)
{
    auto full = std::make_shared<ItemInfo>(object({{"evt", "itemInfo"}, {"id", "x7"}, {"itemTplId", i(10)},
                                                   {"trade", i(5)}, {"place", object({{"bag", i(2)}})},
                                                   {"target", object({{"nick", "Bo"}})},
                                                   {"enchantsInfo", object({{"quality", i(3)}})},
                                                   {"tradable", false}}));
    EXPECT_EQ(full->code, 52);
    ItemData item(full);
    EXPECT_EQ(item.getId(), "x7");
    EXPECT_EQ(item.getTrade(), 5);
    EXPECT_FALSE(item.getTradable());
    EXPECT_EQ(item.getTarget().nick(), "Bo");
    EXPECT_EQ(item.getEnchantsInfo().quality(), 3);
    EXPECT_TRUE(item.getPlace().hasCounts);

    // An update without target keeps it; without enchantsInfo empties it;
    // without tradable takes the template's; without place has no place.
    auto update = std::make_shared<ItemInfo>(object({{"id", "other"}, {"itemTplId", i(10)}}));
    EXPECT_FALSE(update->has<ItemInfo::Field::place>());
    item.applyItemInfo(update);
    EXPECT_EQ(item.getId(), "x7");
    EXPECT_EQ(item.getTarget().nick(), "Bo");
    EXPECT_EQ(item.getEnchantsInfo().amfRecord().entryCount(), 0u);
    EXPECT_TRUE(item.getTradable());
    EXPECT_EQ(item.getTrade(), 0);
    EXPECT_TRUE(item.getPlace().empty());

    item.setFightAdjusted(true);
    item.reset();
    EXPECT_EQ(item.getId(), "");
    EXPECT_TRUE(item.getPlace().empty());
    EXPECT_FALSE(item.getPlace().hasCounts);
    EXPECT_FALSE(item.getFightAdjusted());

    ItemData none(std::shared_ptr<ItemInfo>{});
    EXPECT_EQ(none.getId(), "");

    EXPECT_EQ(AreaItemInfo(object({})).code, 5);
    EXPECT_EQ(ClanItemInfoEvent(object({})).code, 124);
    ShipItemInfo ship(object({{"id", "s"}}));
    EXPECT_EQ(ship.code, 210);
    EXPECT_EQ(ship.getShipId(), "");
    EXPECT_EQ(ship.id(), "s");
    EXPECT_EQ(ShipItemInfo(object({{"shipId", i(4)}})).getShipId(), "4");
}

TEST(ItemTpl, SpellAnimationIsSplitIntoCasterAndTarget)
{
    struct Case {
        const char* anim;
        const char* casterAnim;
        const char* casterAction;
        const char* casterEffect;
        const char* targetAnim;
        const char* targetAction;
        const char* targetEffect;
        float targetDelay;
    };
    const Case cases[] = {
        {"spell_7/spellView1#wound:500/spellView2", "spell_7/spellView1", "spell_7", "fx_a", "wound:500/spellView2",
         "wound", "fx_b", 0.5f},
        {"spell_2", "spell_2", "spell_2", "", "", "", "", 0.0f},
        {"spell_2#", "spell_2", "spell_2", "", "", "", "", 0.0f},
        {"#hit", "", "", "", "hit", "hit", "", 0.0f},
        {"a/spellView4#b/SPELLVIEW1", "a/spellView4", "a", "spellView4", "b/SPELLVIEW1", "b", "SPELLVIEW1", 0.0f},
        {"a/spellView3#b:xx/c/d", "a/spellView3", "a", "", "b:xx/c/d", "b", "c", 0.0f},
        {"", "", "", "", "", "", "", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        ItemTpl t = readItemTpl(object({{"spellAnim", c.anim},
                                        {"spellView1Desktop", "fx_a"},
                                        {"spellView2Desktop", "fx_b"}}));
        EXPECT_EQ(t.getCasterAnim(), c.casterAnim);
        EXPECT_EQ(t.getCasterAction(), c.casterAction);
        EXPECT_EQ(t.getCasterEffect(), c.casterEffect);
        EXPECT_EQ(t.getTargetAnim(), c.targetAnim);
        EXPECT_EQ(t.getTargetAction(), c.targetAction);
        EXPECT_EQ(t.getTargetEffect(), c.targetEffect);
        EXPECT_FLOAT_EQ(t.getTargetDelay(), c.targetDelay);
    }
}

TEST(ItemTpl, FieldsAndExpressions)
{
    ItemTpl t = readItemTpl(object({{"id", i(3)},
                                    {"spellChargable", "4"},
                                    {"recomendedTrend", i(2)},
                                    {"validity", "1.5"},
                                    {"skills", object({{"str", i(2)}})},
                                    {"spellRestrict", object({{"func", "cond.ctrue"}})},
                                    {"dragonformActionPoints", i(9)}}));
    EXPECT_EQ(t.id(), 3);
    EXPECT_EQ(t.spellChargable(), 4);
    EXPECT_EQ(t.recomendedTrend(), 2);
    EXPECT_DOUBLE_EQ(t.validity(), 1.5);
    EXPECT_DOUBLE_EQ(t.skills().at("str"), 2.0);
    EXPECT_TRUE(t.has<ItemTpl::Field::spellRestrict>());
    EXPECT_FALSE(t.has<ItemTpl::Field::condAuction>());
    EXPECT_EQ(t.dragonformActionPoints(), 9);
    EXPECT_EQ(ItemTpl::FieldCount, 74u);

    // Every member present: more fields than a record usually carries.
#define ITEM_TPL_TEST_KEY(index, key, Type, name) key,
    const char* const keys[] = {ITEM_TPL_FIELDS(ITEM_TPL_TEST_KEY)};
#undef ITEM_TPL_TEST_KEY
    core::Amf all = core::Amf::makeArray();
    for (const char* key : keys)
        all[key] = i(1);
    ItemTpl full = readItemTpl(all);
    EXPECT_EQ(full.amfRecord().entryCount(), 74u);
    EXPECT_EQ(full.id(), 1);
    EXPECT_EQ(full.dragonformActionPoints(), 1);
    EXPECT_EQ(full.title(), "1");
    EXPECT_TRUE(full.tradable());
    EXPECT_DOUBLE_EQ(full.validity(), 1.0);
}

TEST(ClassificationTables, ReadByNameWithTheirConversions)
{
    Slot s = readSlot(object({{"id", i(1)}, {"order", i(4)}, {"parts", i(7)}, {"shipMask", "16"}}));
    EXPECT_EQ(s.getOrder(), 4);
    EXPECT_EQ(s.getParts(), 7);
    EXPECT_EQ(s.getShipMask(), 16);

    struct ColorCase {
        core::Amf color;
        uint32_t value;
    };
    const ColorCase colors[] = {{core::Amf("#12AB34"), 0x12AB34}, {core::Amf("#fff"), 0}, {core::Amf(), 0}};
    for (const auto& c : colors) {
        core::Amf src = object({{"repRankColor", "0x0000FF"}});
        if (!c.color.isUndefined())
            src["color"] = c.color;
        Quality q = readQuality(src);
        EXPECT_EQ(q.getColor().value, c.value);
        EXPECT_EQ(q.getRepRankColor().value, 0x0000FFu);
    }

    RepairType r = readRepairType(object({{"costRate", "0.75"}, {"type", true}}));
    EXPECT_DOUBLE_EQ(r.getCostRate(), 0.75);
    EXPECT_EQ(r.getType(), 1);
    ItemSubType st = readItemSubType(object({{"typeId", 2.9}, {"bigPicture", i(1)}}));
    EXPECT_EQ(st.getTypeId(), 2);
    EXPECT_EQ(st.getBigPicture(), "1");
    EXPECT_EQ(readItemType(object({{"title", "Swords"}})).getTitle(), "Swords");
    EXPECT_EQ(readItemCategory(core::Amf()).getId(), 0);
    Part p = readPart(object({{"pair", "1"}, {"above", "true"}}));
    EXPECT_TRUE(p.getPair());
    EXPECT_FALSE(p.getAbove());
}

TEST(ItemData, HousesWhoseChestHoldsTheItem)
{
    AmfLongMap<UserHouse> houses;
    for (int32_t id : {1, 2, 3, 4})
        houses[id] = UserHouse();
    // House 4 is missing from "houses"; house 3's record has no chest.
    World::instance().setHouses({{1, readHouse(object({{"chest", "chest1"}}))},
                                 {2, readHouse(object({{"chest", "chest2"}}))},
                                 {3, readHouse(object({{"id", i(3)}}))}});
    struct Case {
        core::Amf place;
        std::vector<int32_t> houses;
    };
    const Case cases[] = {
        {object({{"chest2", i(1)}, {"chest1", i(2)}}), {1, 2}},
        {object({{"chest1", i(0)}, {"bag", i(1)}}), {}},
        {core::Amf(), {3}}, // no place: the empty name, which only house 3's chest has
    };
    for (const auto& c : cases) {
        ItemData item = readItemData(object({{"place", c.place}}));
        std::vector<int32_t> ids;
        for (const UserHouse* h : findHousesWithItem(item, houses)) {
            for (const auto& e : houses) {
                if (&e.second == h)
                    ids.push_back(e.first);
            }
        }
        EXPECT_EQ(ids, c.houses) << c.place.dump();
    }
    World::instance().setHouses({});
}
