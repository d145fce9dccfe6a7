// World's queries over small hand-made static tables: named constants and
// finders, farm ordering, area routes, the intro video file and the shop
// queries with the recommended items.

#include "data/DataTestSupport.h"
#include "support/TestSupport.h"

#include "core/Amf.h"
#include "data/ItemSourceInfo.h"
#include "data/MainWindowView.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "player/UserVO.h"
#include "resources/BundleFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using datatest::object;

namespace world_queries_test {

using Members = std::initializer_list<std::pair<const char*, core::Amf>>;

template <class T>
T rec(Members m)
{
    return T::fromAmf(object(m));
}

// A long-keyed table from records given as member lists, keyed by "id".
template <class T>
AmfLongMap<T> table(std::initializer_list<Members> rows)
{
    AmfLongMap<T> t;
    for (const Members& m : rows) {
        const core::Amf o = object(m);
        t[o["id"].toInt()] = T::fromAmf(o);
    }
    return t;
}

core::Amf cond(const char* func, core::Amf a1 = core::Amf(), core::Amf a2 = core::Amf())
{
    core::Amf n = core::Amf::makeArray();
    n["func"] = func;
    if (!a1.isUndefined())
        n["a.1"] = a1;
    if (!a2.isUndefined())
        n["a.2"] = a2;
    return n;
}

const core::Amf kTrue = cond("cond.ctrue");
const core::Amf kFalse = cond("cond.cfalse");
// 0 / 0: NaN, which passes.
const core::Amf kNaN = cond("value.div", 0, 0);
core::Amf failWith(const char* message) { return cond("cond.err", 0, message); }

AmfMap<AmfMap<int32_t>> constants(std::initializer_list<std::pair<const char*, AmfMap<int32_t>>> groups)
{
    AmfMap<AmfMap<int32_t>> t;
    for (const auto& g : groups)
        t[g.first] = g.second;
    return t;
}

// A fresh player, fresh indexes and the tables every test reads set anew.
void freshWorld()
{
    World& w = World::instance();
    w.deleteUser();
    w.resetStaticDataIndexes();
    w.setMainWindowView(nullptr);
    w.setEnum(constants({{"moneyType", {{"game", 1}, {"real", 2}}},
                         {"slotMask", {{"head", 1}, {"rightHand", 4}, {"tool", 16}}},
                         {"chatChannel", {{"common", 1}, {"trade", 2}}}}));
    w.setSettings(rec<Settings>({{"globalStoreNpc", 1}, {"interKindClan", 77}, {"mixTrendAttr", "mix"}}));
    w.setNpcs(table<Npc>({{{"id", 1}}, {{"id", 2}, {"shopDescr", "Лавка"}}, {{"id", 3}}}));
    w.setNpcItems({});
    w.setItemTpls({});
    w.setRecipes({});
    w.setRecomendedItems({});
    w.setDoubleHandUpgrades({});
    w.setMountTpls({});
    w.setShipTpls({});
    w.setSlots({});
}

struct FakeMainWindow : MainWindowView {
    boost::optional<int32_t> mount;
    std::string ship;
    boost::optional<int32_t> profileMountTplId() const override { return mount; }
    std::string openShipKey() const override { return ship; }
};


TEST(WorldConstants, LookupsInBothDirectionsWithTies)
{
    World& w = World::instance();
    freshWorld();
    w.setEnum(constants({{"quality", {{"rare", 3}, {"Unique", 3}, {"common", 1}}},
                         {"dragonformSlotMask", {{"wings", 999}}}}));
    w.setFightConst(constants({{"standType", {{"attack", 2}, {"defend", 1}}}}));
    w.setClanConst(constants({{"access", {{"kick", 5}, {"invite", 5}}}}));
    w.setDragonformSettings(rec<DragonformSettings>({{"slotMask", object({{"wings", 16}})}}));
    w.setLogConst(rec<LogConst>({{"actCode", object({{"sell", 2}, {"buy", 2}})}}));
    struct Case {
        std::string got, want;
    };
    const Case names[] = {
        {w.getEnumName("quality", 3), "Unique"}, // upper case sorts first
        {w.getEnumName("quality", 9), ""},
        {w.getEnumName("missing", 1), ""},
        {w.getFightConstName("standType", 1), "defend"},
        {w.getClanConstName("access", 5), "invite"},
        {w.getLogActCodeName(2), "buy"},
        {w.getLogActCodeName(7), ""},
    };
    for (const Case& c : names)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(w.getEnumValue("quality", "rare"), 3);
    EXPECT_EQ(w.getEnumValue("quality", "none"), 0);
    EXPECT_EQ(w.getEnumValue("dragonformSlotMask", "wings"), 16); // never from "enum"
    EXPECT_EQ(w.getFightConstValue("standType", "attack"), 2);
    EXPECT_EQ(w.getFightConstValue("nope", "attack"), 0);
}

TEST(WorldConstants, SlotsByMaskAndSmallFinders)
{
    World& w = World::instance();
    freshWorld();
    w.setSlots(table<Slot>({{{"id", 1}, {"mask", 4}},
                            {{"id", 2}, {"mask", 1}, {"dragonMask", 8}},
                            {{"id", 3}, {"mask", 4}, {"mountMask", 2}},
                            {{"id", 4}, {"shipMask", 32}, {"dragonFormMask", 64}},
                            {{"id", 5}, {"mask", 6}}}));
    ASSERT_NE(w.getSlotByMask(4), nullptr);
    EXPECT_EQ(w.getSlotByMask(4)->getId(), 3); // the higher id of one mask
    EXPECT_EQ(w.getSlotByMask(32), nullptr);
    auto ids = [](const std::vector<const Slot*>& slots) {
        std::vector<int32_t> out;
        for (const Slot* s : slots)
            out.push_back(s->getId());
        return out;
    };
    EXPECT_EQ(ids(w.getSlotsByMask(0)), (std::vector<int32_t>{2, 3, 5}));
    EXPECT_EQ(ids(w.getSlotsByMask(4)), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(ids(w.getSlotsByMask(2)), (std::vector<int32_t>{5}));
    EXPECT_EQ(w.getSlotByDragonMask(8)->getId(), 2);
    EXPECT_EQ(w.getSlotByMountMask(2)->getId(), 3);
    EXPECT_EQ(w.getSlotByShipMask(32)->getId(), 4);
    EXPECT_EQ(w.getSlotByDragonFormMask(64)->getId(), 4);
    // A new table is indexed anew.
    w.setSlots(table<Slot>({{{"id", 9}, {"mask", 4}}}));
    EXPECT_EQ(w.getSlotByMask(4)->getId(), 9);

    ChatChannel channel = rec<ChatChannel>({{"channel", 2}});
    AmfLongMap<ChatChannel> channels;
    channels[5] = channel;
    w.setChatChannels(channels);
    EXPECT_EQ(w.getChatChannelByName("trade"), &w.getChatChannels().at(5));
    EXPECT_EQ(w.getChatChannelByName("common"), nullptr);

    AmfMap<Smile> smiles;
    smiles[":a:"] = rec<Smile>({{"id", 4}});
    smiles[":b:"] = rec<Smile>({{"id", 4}});
    w.setSmiles(smiles);
    EXPECT_EQ(w.getSmileById(4), &w.getSmiles().at(":a:"));
    EXPECT_EQ(w.getSmileById(5), nullptr);

    w.setCollections(table<Template::Collection>(
        {{{"id", 1}, {"items", object({{"a", 10}, {"b", 11}})}, {"targetItem", 20}},
         {{"id", 2}, {"items", object({{"a", 11}})}, {"targetItem", 10}}}));
    EXPECT_EQ(w.getCollectionsWithItem(11), (std::unordered_set<int32_t>{1, 2}));
    EXPECT_EQ(w.getCollectionsWithItem(20), (std::unordered_set<int32_t>{}));
    EXPECT_EQ(w.getCollectionsWithTargetItem(10), (std::unordered_set<int32_t>{2}));

    w.setEventCounters(table<EventCounter>({{{"id", 1}, {"eventId", 7}, {"order", 2.0}},
                                            {{"id", 2}, {"eventId", 7}, {"order", 1.0}},
                                            {{"id", 3}, {"eventId", 8}, {"order", 0.0}},
                                            {{"id", 4}, {"eventId", 7}, {"order", 1.0}}}));
    std::vector<int32_t> counters;
    for (const EventCounter* c : w.getEventCountersOfEvent(7))
        counters.push_back(c->id());
    EXPECT_EQ(counters, (std::vector<int32_t>{2, 4, 1}));

    w.setItemUpgrades(table<ItemUpgrade>({{{"id", 1}, {"itemTplId", 5}, {"admin", true}},
                                          {{"id", 2}, {"itemTplId", 6}}}));
    EXPECT_FALSE(w.hasItemUpgrade(5));
    EXPECT_TRUE(w.hasItemUpgrade(6));
    w.getUser().admin = true;
    EXPECT_TRUE(w.hasItemUpgrade(5));
    w.setItemUpgrades({});
    EXPECT_FALSE(w.hasItemUpgrade(6));

    AmfMap<MenuButton> buttons;
    buttons["bank"] = rec<MenuButton>({{"level", 12}});
    w.setMenuButtons(buttons);
    w.unlockMenuButton("bank");
    w.unlockMenuButton("missing");
    EXPECT_EQ(w.getMenuButtons().at("bank").level(), 0);
    EXPECT_TRUE(w.getMenuButtons().at("bank").has<MenuButton::Field::level>());
}

TEST(WorldConstants, FarmOrderWithMissingResourcesAndTemplates)
{
    World& w = World::instance();
    freshWorld();
    w.setItemTpls(table<ItemTpl>({{{"id", 1}, {"title", "Ёлка"}},
                                  {{"id", 2}, {"title", "Ель"}},
                                  {{"id", 3}, {"title", "Zinc"}}}));
    w.setFarmResources(table<FarmResource>({{{"id", 1}, {"itemTplId", 1}, {"quality", 2}},
                                            {{"id", 2}, {"itemTplId", 2}, {"quality", 2}},
                                            {{"id", 3}, {"itemTplId", 3}, {"quality", 1}},
                                            {{"id", 4}, {"itemTplId", 99}, {"quality", 2}}}));
    w.setFarmPoints(table<FarmPoint>({{{"id", 10}, {"farmPointGroupId", 5}, {"resourceId", 1}},
                                      {{"id", 11}, {"farmPointGroupId", 5}, {"resourceId", 2}},
                                      {{"id", 12}, {"farmPointGroupId", 5}, {"resourceId", 3}},
                                      {{"id", 13}, {"farmPointGroupId", 6}, {"resourceId", 2}},
                                      {{"id", 14}, {"farmPointGroupId", 5}, {"resourceId", 2}}}));
    const FarmPoint* earlier = &w.getFarmPoints().at(13);
    std::vector<const FarmPoint*> points{earlier};
    w.getFarmPointsOfGroup(5, points);
    std::vector<int32_t> ids;
    for (const FarmPoint* p : points)
        ids.push_back(p->id());
    // Quality 1 first; "Ель" (U+0415) before "Ёлка" (U+0401 sorts lower!) is
    // by code point: U+0401 < U+0415, so "Ёлка" first; equal titles by id.
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 10, 11, 13, 14}));

    // A point without a resource compares equal to all: it keeps its place.
    w.setFarmPoints(table<FarmPoint>({{{"id", 20}, {"farmPointGroupId", 5}, {"resourceId", 2}},
                                      {{"id", 21}, {"farmPointGroupId", 5}, {"resourceId", 42}},
                                      {{"id", 22}, {"farmPointGroupId", 5}, {"resourceId", 3}},
                                      {{"id", 23}, {"farmPointGroupId", 5}, {"resourceId", 4}}}));
    points.clear();
    w.getFarmPointsOfGroup(5, points);
    ids.clear();
    for (const FarmPoint* p : points)
        ids.push_back(p->id());
    EXPECT_EQ(ids, (std::vector<int32_t>{20, 21, 22, 23}));

    w.setFarmSeeds(table<FarmSeed>({{{"id", 1}, {"farmId", 3}, {"farmPointTypeId", 0}},
                                    {{"id", 2}, {"farmId", 3}, {"farmPointTypeId", 4}},
                                    {{"id", 3}, {"farmId", 3}, {"farmPointTypeId", 5}},
                                    {{"id", 4}, {"farmId", 2}}}));
    const FarmPoint point = rec<FarmPoint>({{"farmId", 3}, {"farmPointTypeId", 4}});
    std::vector<const FarmSeed*> seeds;
    w.getFarmSeedsOfFarmPoint(&point, seeds);
    w.getFarmSeedsOfFarmPoint(nullptr, seeds);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[1]->id(), 2);

    // "areaBots" stored twice feeds the index with both tables.
    w.setAreaBots(table<AreaBot>({{{"id", 1}, {"areaId", 7}, {"botTplId", 70}}}));
    w.setAreaBots(table<AreaBot>({{{"id", 1}, {"areaId", 7}, {"botTplId", 71}}}));
    EXPECT_EQ(w.getAreaBotsIndex().at(7), (std::set<int32_t>{70, 71}));
    w.resetStaticDataIndexes();
    EXPECT_TRUE(w.getAreaBotsIndex().empty());
}

TEST(WorldRoutes, CostAgilityKindsTiesAndOverflow)
{
    World& w = World::instance();
    freshWorld();
    const int32_t big = std::numeric_limits<int32_t>::max() - 5;
    w.setAreaLinks(table<AreaLink>({
        {{"id", 1}, {"fromId", 1}, {"toId", 2}, {"cost", 5}, {"agilAmount", 1}},
        {{"id", 2}, {"fromId", 2}, {"toId", 4}, {"cost", 5}, {"agilAmount", 1}},
        {{"id", 3}, {"fromId", 1}, {"toId", 3}, {"cost", 5}, {"agilAmount", 1}},
        {{"id", 4}, {"fromId", 3}, {"toId", 4}, {"cost", 5}, {"agilAmount", 1}},  // tie: found later
        {{"id", 5}, {"fromId", 1}, {"toId", 4}, {"cost", 0}, {"agilAmount", 5}},  // agility only
        {{"id", 6}, {"fromId", 4}, {"toId", 5}, {"cost", 3}, {"kind", 2}},        // kind 2 only
        {{"id", 7}, {"fromId", 4}, {"toId", 0}, {"cost", 3}},                     // no target
        {{"id", 8}, {"fromId", 6}, {"toId", 7}, {"cost", big}},
        {{"id", 9}, {"fromId", 7}, {"toId", 8}, {"cost", big}},
    }));
    struct Case {
        int32_t from, to, kind;
        bool agility;
        int32_t total;
        std::vector<int32_t> path;
    };
    const Case cases[] = {
        {1, 4, 1, false, 10, {1, 2}},
        {1, 4, 1, true, 2, {1, 2}},
        {1, 1, 1, false, 0, {}},
        {1, 5, 1, false, 0, {}},       // the kind-2 link is closed to kind 1
        {1, 5, 2, false, 13, {1, 2, 6}},
        {5, 1, 2, false, 0, {}},
        {6, 8, 0, false, std::numeric_limits<int32_t>::max(), {8, 9}},
        {9, 1, 0, false, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> path{99};
        const int32_t total = c.agility ? w.findAreaPathByAgility(c.from, c.to, c.kind, path)
                                        : w.findAreaPathByCost(c.from, c.to, c.kind, path);
        EXPECT_EQ(total, c.total) << c.from << "->" << c.to;
        EXPECT_EQ(path, c.path) << c.from << "->" << c.to;
    }
    std::vector<int32_t> ids;
    for (const AreaLink* l : w.getAreaLinksFrom(4))
        ids.push_back(l->getId());
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 7}));
    std::vector<AreaLink> to{AreaLink()};
    w.getAreaLinksTo(4, to);
    ASSERT_EQ(to.size(), 3u);
    EXPECT_EQ(to[2].getId(), 5);
    // Without the graph there is no route until the table is stored again.
    w.resetStaticDataIndexes();
    std::vector<int32_t> path;
    EXPECT_EQ(w.findAreaPathByCost(1, 4, 1, path), 0);
    w.setAreaLinks(AmfLongMap<AreaLink>(w.getAreaLinks()));
    EXPECT_EQ(w.findAreaPathByCost(1, 4, 1, path), 10);
}

TEST(WorldIntroVideos, FileMirrorsTheLastTableStored)
{
    testsupport::TempDir home;
    ::setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
    World& w = World::instance();
    w.setIntroVideos(table<IntroVideo>({{{"id", 2}, {"videoDesktop", "/v/b.mp4"}},
                                        {{"id", 1}, {"videoDesktop", "/v/a.mp4"}},
                                        {{"id", 3}}}));
    core::Amf expected = core::Amf::makeArray();
    for (const char* v : {"/v/a.mp4", "/v/b.mp4", ""})
        expected.push_back(core::Amf(v));
    std::vector<uint8_t> bytes = expected.encodeToBytes();
    EXPECT_EQ(testsupport::readFile(introVideoListPath()), std::string(bytes.begin(), bytes.end()));
    w.setIntroVideos({});
    bytes = core::Amf::makeArray().encodeToBytes();
    EXPECT_EQ(testsupport::readFile(introVideoListPath()), std::string(bytes.begin(), bytes.end()));
}

TEST(WorldStoreOffers, VisibilityChoiceAndGlobalStore)
{
    World& w = World::instance();
    freshWorld();
    w.setItemTpls(table<ItemTpl>({{{"id", 10}}, {{"id", 11}}, {{"id", 12}}, {{"id", 13}}}));
    w.setNpcItems(table<NpcItem>({
        {{"id", 1}, {"npcId", 2}, {"itemTplId", 10}, {"moneyType", 1}},
        {{"id", 2}, {"npcId", 2}, {"itemTplId", 10}, {"moneyType", 2}},
        {{"id", 3}, {"npcId", 2}, {"itemTplId", 10}, {"moneyType", 2}, {"condVisible", kFalse}},
        {{"id", 4}, {"npcId", 1}, {"itemTplId", 11}, {"condVisible", kFalse}},
        {{"id", 5}, {"npcId", 1}, {"itemTplId", 12}, {"condVisible", kFalse}},
        {{"id", 6}, {"npcId", 1}, {"itemTplId", 12}, {"condVisible", kFalse}},
        {{"id", 7}, {"npcId", 1}, {"itemTplId", 13}, {"condVisible", kNaN}, {"condBuy", failWith("Мало денег")}},
        {{"id", 8}, {"npcId", 3}, {"itemTplId", 13}, {"hidden", true}},
    }));
    const auto& offers = w.getNpcItems();
    EXPECT_TRUE(w.isNpcItemVisible(&offers.at(1)));
    EXPECT_FALSE(w.isNpcItemVisible(&offers.at(3)));
    EXPECT_TRUE(w.isNpcItemVisible(&offers.at(7))); // NaN passes
    std::string reason = "kept";
    EXPECT_TRUE(w.canBuyNpcItem(&offers.at(1), reason));
    EXPECT_EQ(reason, "kept");
    EXPECT_FALSE(w.canBuyNpcItem(&offers.at(7), reason));
    EXPECT_EQ(reason, "Мало денег");

    EXPECT_EQ(w.getNpcItemsForItem(10, -1).size(), 3u);
    EXPECT_EQ(w.getNpcItemsForItem(10, 3).size(), 0u);
    // Only through the index; a second build does not list offers twice.
    EXPECT_EQ(w.findNpcItem(2, 10), nullptr);
    w.buildOffersIndex();
    w.buildOffersIndex();
    EXPECT_EQ(w.findNpcItem(2, 10), &offers.at(2)); // real money wins, the hidden one is out
    EXPECT_EQ(w.findNpcItem(2, 11), nullptr);

    EXPECT_EQ(w.getGlobalStoreNpcItem(11, true), &offers.at(4)); // one offer: no test
    EXPECT_EQ(w.getGlobalStoreNpcItem(12, true), nullptr);       // two, neither visible
    EXPECT_EQ(w.getGlobalStoreNpcItem(12, false), &offers.at(5));
    EXPECT_FALSE(w.isItemInGlobalStore(11));
    EXPECT_TRUE(w.isItemInGlobalStore(13));
    EXPECT_FALSE(w.isGlobalStoreItemBuyable(13)); // its purchase condition fails
    EXPECT_FALSE(w.isGlobalStoreItemBuyable(10));

    // Storing the offers again empties the index that pointed into them.
    w.setNpcItems(AmfLongMap<NpcItem>(offers));
    EXPECT_EQ(w.findNpcItem(2, 10), nullptr);
}

TEST(WorldStoreOffers, NpcOffersQuestItemsCraftAndSources)
{
    World& w = World::instance();
    freshWorld();
    w.setSettings(rec<Settings>({{"globalStoreNpc", 1}, {"interKindClan", 77},
                                 {"questItemId", object({{"9", 1}})}}));
    w.setItemTpls(table<ItemTpl>({{{"id", 10}, {"packItemTplId", 11}},
                                  {{"id", 11}},
                                  {{"id", 12}, {"kindId", 9}},
                                  {{"id", 13}, {"tradable", true}},
                                  {{"id", 14}}}));
    w.setNpcItems(table<NpcItem>({
        {{"id", 1}, {"npcId", 3}, {"itemTplId", 11}},
        {{"id", 2}, {"npcId", 2}, {"itemTplId", 10}},
        {{"id", 3}, {"npcId", 2}, {"itemTplId", 10}},
        {{"id", 4}, {"npcId", 1}, {"itemTplId", 10}},
        {{"id", 5}, {"npcId", 3}, {"itemTplId", 10}},
        {{"id", 6}, {"npcId", 404}, {"itemTplId", 10}},
        {{"id", 7}, {"npcId", 2}, {"itemTplId", 12}},
    }));
    auto npcIds = [](const std::vector<const Npc*>& npcs) {
        std::vector<int32_t> out;
        for (const Npc* n : npcs)
            out.push_back(n->id());
        return out;
    };
    const ItemTpl& t10 = w.getItemTpls().at(10);
    EXPECT_EQ(npcIds(w.findNpcOffersForItemTpl(t10, false, false)), (std::vector<int32_t>{2, 2, 1, 3, 3}));
    EXPECT_EQ(npcIds(w.findNpcOffersForItemTpl(t10, true, false)), (std::vector<int32_t>{2, 2, 1}));
    EXPECT_EQ(npcIds(w.findNpcOffersForItemTpl(t10, false, true)), (std::vector<int32_t>{2, 2, 3, 3}));
    EXPECT_TRUE(w.findNpcOffersForItemTpl(w.getItemTpls().at(12), false, false).empty());

    w.setRecipes(table<Recipe>({{{"id", 1}, {"itemTplId", 13}, {"hideMissing", true}},
                                {{"id", 2}, {"itemTplId", 14}, {"hideMissing", false}}}));
    EXPECT_FALSE(w.isItemCraftable(w.getItemTpls().at(13)));
    EXPECT_TRUE(w.isItemCraftable(w.getItemTpls().at(14)));
    w.getUser().clan.id = 77;
    EXPECT_TRUE(w.isItemCraftable(w.getItemTpls().at(13)));
    EXPECT_FALSE(w.isItemCraftable(w.getItemTpls().at(11)));

    w.setRecomendedItems(table<RecomendedItem>({{{"id", 1}, {"itemTplId", 11}}}));
    struct Case {
        int32_t id;
        bool global, npc, tradable, craftable, recommended;
    };
    const Case cases[] = {
        {10, true, true, false, false, false},
        {11, false, true, false, false, true},
        {13, false, false, true, true, false},
        {999, false, false, false, false, false}, // no template: no flag
    };
    for (const Case& c : cases) {
        const ItemSourceInfo s = w.getItemSourceInfo(c.id);
        EXPECT_EQ(s.inGlobalStore, c.global) << c.id;
        EXPECT_EQ(s.soldByNpc, c.npc) << c.id;
        EXPECT_EQ(s.tradable, c.tradable) << c.id;
        EXPECT_EQ(s.craftable, c.craftable) << c.id;
        EXPECT_EQ(s.recommended, c.recommended) << c.id;
    }
}

TEST(WorldStoreOffers, RecommendedItemsInThreePhases)
{
    World& w = World::instance();
    freshWorld();
    w.getUser().level = 20;
    w.setSlots(table<Slot>({{{"id", 1}, {"mask", 4}}, {{"id", 2}, {"mask", 1}}, {{"id", 3}, {"mountMask", 2}},
                            {{"id", 4}}, {{"id", 5}, {"shipMask", 8}}}));
    const std::vector<const Slot*> rightHand{&w.getSlots().at(1)};
    auto ids = [&w](const std::vector<const Slot*>& slots) {
        std::vector<int32_t> out;
        for (const RecommendedStoreItem& i : w.getRecommendedStoreItems(slots))
            out.push_back(i.itemTplId);
        return out;
    };
    using Ids = std::vector<int32_t>;
    // Offers of NPC 2 (a shop), buyable or not.
    auto offers = [](std::vector<std::tuple<int32_t, int32_t, bool>> rows) {
        AmfLongMap<NpcItem> t;
        for (const auto& [id, tpl, buyable] : rows)
            t[id] = rec<NpcItem>({{"id", id}, {"npcId", 2}, {"itemTplId", tpl}, {"condBuy", buyable ? kTrue : kFalse}});
        return t;
    };
    EXPECT_TRUE(w.getRecommendedStoreItems({}).empty());
    EXPECT_EQ(ids({&w.getSlots().at(4)}), Ids{}); // a first slot without masks

    // Groups by level: 15 {3} (5 is dropped: its upgrade's "from" is not
    // below it), 10 {2}, 5 {1, 8} (8's upgrade puts its "from" 1 first, once,
    // and skips the missing upgrade template). 3 cannot be bought, 2 can.
    w.setItemTpls(table<ItemTpl>({
        {{"id", 1}, {"slotId", 1}, {"level", 5}, {"tradable", true}},
        {{"id", 2}, {"slotId", 1}, {"level", 10}},
        {{"id", 3}, {"slotId", 1}, {"level", 15}},
        {{"id", 4}, {"slotId", 1}, {"level", 30}, {"tradable", true}}, // above the player
        {{"id", 5}, {"slotId", 1}, {"level", 15}, {"tradable", true}},
        {{"id", 6}, {"slotId", 9}, {"level", 15}, {"tradable", true}},
        {{"id", 8}, {"slotId", 1}, {"level", 18}, {"tradable", true}},
    }));
    w.setNpcItems(offers({{1, 2, true}, {2, 3, false}}));
    w.setDoubleHandUpgrades(table<DoubleHandUpgrade>(
        {{{"id", 1}, {"to", 5}, {"from", 6}, {"upgrade", 1}}, {{"id", 2}, {"to", 8}, {"from", 1}, {"upgrade", 999}}}));
    EXPECT_EQ(ids(rightHand), (Ids{3, 2}));
    // Only the lowest group obtainable (by trade): the group above it first.
    w.setNpcItems(offers({{1, 2, false}, {2, 3, false}}));
    EXPECT_EQ(ids(rightHand), (Ids{2, 1, 8}));
    // Nothing obtainable: the lowest group alone.
    w.setNpcItems(offers({{1, 2, false}, {2, 3, false}, {3, 1, false}, {4, 8, false}}));
    EXPECT_EQ(ids(rightHand), (Ids{1, 8}));
    // The right-hand rule regroups 5 under its recommendation's level, as a
    // plain candidate; recommended items are not obtainable by trade.
    w.setNpcItems({});
    w.setRecomendedItems(table<RecomendedItem>({{{"id", 1}, {"itemTplId", 5}, {"rightHandLevel", 40}}}));
    EXPECT_EQ(ids(rightHand), (Ids{5, 1, 8}));

    // The slot's templates are found once: a later template of slot 2 stays
    // unseen until the indexes are reset.
    EXPECT_EQ(ids({&w.getSlots().at(2)}), Ids{});
    auto more = w.getItemTpls();
    more[20] = rec<ItemTpl>({{"id", 20}, {"slotId", 2}, {"level", 1}, {"tradable", true}});
    w.setItemTpls(more);
    EXPECT_EQ(ids({&w.getSlots().at(2)}), Ids{});
    w.resetStaticDataIndexes();
    EXPECT_EQ(ids({&w.getSlots().at(2)}), Ids{20});

    // Mount and ship slots read the game screen; without it nothing.
    w.setItemTpls(table<ItemTpl>({{{"id", 7}, {"slotId", 3}, {"level", 1}, {"quality", 2}, {"tradable", true}},
                                  {{"id", 9}, {"slotId", 3}, {"level", 1}, {"quality", 4}, {"tradable", true}},
                                  {{"id", 11}, {"slotId", 5}, {"quality", 1}, {"tradable", true}}}));
    w.resetStaticDataIndexes();
    EXPECT_EQ(ids({&w.getSlots().at(3)}), Ids{});
    EXPECT_EQ(ids({&w.getSlots().at(5)}), Ids{});
    FakeMainWindow screen;
    screen.mount = 50;
    screen.ship = "s1";
    w.setMountTpls(table<MountTpl>({{{"id", 50}, {"quality", 3}}}));
    w.setMainWindowView(&screen);
    EXPECT_EQ(ids({&w.getSlots().at(3)}), Ids{7}); // 9 is above the mount's quality
    screen.mount = 51;
    EXPECT_EQ(ids({&w.getSlots().at(3)}), Ids{});
    EXPECT_EQ(ids({&w.getSlots().at(5)}), Ids{}); // no ship under that key
    ShipVO unknownTpl;
    unknownTpl.setShipTplId(404); // no such ship template: no bound
    w.getUser().getDock().setShips({{"s1", unknownTpl}});
    EXPECT_EQ(ids({&w.getSlots().at(5)}), Ids{11});
    w.getUser().getDock().reset();
    w.setMainWindowView(nullptr);
}

} // namespace world_queries_test
