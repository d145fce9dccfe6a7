#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/AreaItemDrop.h"
#include "data/AreaItems.h"
#include "data/ItemDrop.h"
#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/World.h"
#include "player/Bag.h"
#include "player/UserVO.h"
#include "protocol/UserInfo.h"

#include "player/ModelRecorder.h"
#include "support/ItemTestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace itemcontainerstest {

using Places = testsupport::ItemPlaces;
using testsupport::makeItem;

class ItemContainers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Template 1 an ordinary item, 2 one without weight; 9 is missing.
        AmfLongMap<ItemTpl> tpls;
        for (int32_t id : {1, 2}) {
            core::Amf source = core::Amf::makeArray();
            source["id"] = id;
            source["noWeight"] = id == 2;
            tpls[id] = ItemTpl::fromAmf(source);
        }
        World::instance().setItemTpls(tpls);
    }
    void TearDown() override
    {
        World::instance().setItemTpls({});
        World::instance().setSettings({});
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
};

TEST_F(ItemContainers, CellsCountPartnerPlacesOnceAndSkipNoWeight)
{
    struct Case {
        const char* what;
        std::vector<ItemData> items;
        const char* place;
        int32_t cells;
    };
    const Case cases[] = {
        {"a stack is one cell", {makeItem("a", 1, {{"bag", 5}})}, "bag", 1},
        {"on auction keeps its bag cell", {makeItem("a", 1, {{"bag", 0}, {"auction", 2}})}, "bag", 1},
        {"auction counts the bag", {makeItem("a", 1, {{"bag", 3}})}, "auction", 1},
        {"no partner for a belt", {makeItem("a", 1, {{"bag", 3}})}, "moroksBelt", 0},
        {"noWeight takes no cell", {makeItem("a", 2, {{"bag", 3}})}, "bag", 0},
        {"missing template takes a cell", {makeItem("a", 9, {{"bag", 1}})}, "bag", 1},
        {"negative count is no cell", {makeItem("a", 1, {{"bag", -1}})}, "bag", 0},
        {"two items", {makeItem("a", 1, {{"bag", 1}}), makeItem("b", 1, {{"auction", 1}})}, "bag", 2},
    };
    for (const Case& c : cases) {
        Bag bag;
        for (const ItemData& item : c.items)
            bag.addItem(item);
        EXPECT_EQ(CpyItemsCL::countItemsAt(bag, c.place), c.cells) << c.what;
    }
}

TEST_F(ItemContainers, FindAndCountByTemplate)
{
    CpyItemsCL items;
    items.addItem(makeItem("b", 1, {{"bag", 0}, {"slots", 1}}));
    items.addItem(makeItem("c", 1, {{"bag", -2}}));
    items.addItem(makeItem("d", 1, {{"bag", 4}}));
    items.addItem(makeItem("a", 9, {{"bag", 7}}));
    // Empty place: the first of the template in id order, whatever its counts.
    ASSERT_NE(items.findItemByTpl(1, ""), nullptr);
    EXPECT_EQ(items.findItemByTpl(1, "")->getId(), "b");
    // A negative count qualifies, a zero one does not.
    EXPECT_EQ(items.findItemByTpl(1, "bag")->getId(), "c");
    // An item without template never matches, not even template id 0.
    EXPECT_EQ(items.findItemByTpl(9, ""), nullptr);
    EXPECT_EQ(items.findItemByTpl(0, ""), nullptr);
    EXPECT_EQ(items.countByTpl(1, "bag"), 2);
    EXPECT_EQ(items.countByTpl(1, ""), 0);
    const CpyItemsCL::Map inBag = items.itemsAt("bag");
    ASSERT_EQ(inBag.size(), 2u);
    EXPECT_EQ(inBag.begin()->first, "a");
    EXPECT_EQ(inBag.rbegin()->first, "d");
    // Replacing by id, removing a missing id.
    items.addItem(makeItem("d", 1, {{"bag", 1}}));
    EXPECT_EQ(items.countByTpl(1, "bag"), -1);
    items.removeItem("zz");
    EXPECT_EQ(items.getItems().size(), 4u);
    items.setItems(items.getItems());
    EXPECT_EQ(items.getItems().size(), 4u);
}

TEST_F(ItemContainers, BagClearResetsItsOwnMembers)
{
    Bag bag;
    bag.addItem(makeItem("a", 1, {{"bag", 1}}));
    bag.flag = true;
    bag.counter = 3;
    bag.names[1] = "x";
    CpyItemsCL& base = bag;
    base.clear();
    EXPECT_TRUE(bag.getItems().empty());
    EXPECT_FALSE(bag.flag);
    EXPECT_EQ(bag.counter, 0);
    EXPECT_TRUE(bag.names.empty());
}

TEST_F(ItemContainers, PriceFactors)
{
    core::Amf source = core::Amf::makeArray();
    source["refundRate"] = 0.5;
    source["brokenItemMult"] = 0.5;
    World::instance().setSettings(Settings::fromAmf(source));
    EXPECT_FLOAT_EQ(applyPriceFactors(100, false), 50.0f);
    EXPECT_FLOAT_EQ(applyPriceFactors(100, true), 3.125f);
}

// The location's item events through the player model's server event entry.
TEST_F(ItemContainers, AreaItemEventsChangeTheLocationItems)
{
    playertest::ModelRecorder recorder{Evt::AreaItems, Evt::AreaItemInfo, Evt::AreaItemDrop};
    Model* model = Model::instance();
    UserVO& user = World::instance().getUser();
    auto deliver = [&](const std::shared_ptr<BaseEvent>& event) {
        EventParams params;
        params["evt"] = event;
        model->dispatchEvent(Evt::ServerEvent, params);
    };
    auto itemRecord = [](const char* id, int32_t tplId) {
        core::Amf item = core::Amf::makeArray();
        item["id"] = id;
        item["itemTplId"] = tplId;
        return item;
    };
    core::Amf list = core::Amf::makeArray();
    list.push_back(itemRecord("x7", 1));
    list.push_back(itemRecord("x3", 2));
    core::Amf message = core::Amf::makeArray();
    message["evt"] = "areaItems";
    message["items"] = list;
    deliver(std::make_shared<AreaItems>(message));
    ASSERT_EQ(user.areaItems.getItems().size(), 2u);
    EXPECT_NE(user.areaItems.findItem("x7"), nullptr);

    core::Amf info = itemRecord("x9", 1);
    info["evt"] = "areaItemInfo";
    deliver(std::make_shared<AreaItemInfo>(info));
    EXPECT_NE(user.areaItems.findItem("x9"), nullptr);

    core::Amf drop = core::Amf::makeArray();
    drop["evt"] = "areaItemDrop";
    drop["id"] = "x7";
    deliver(std::make_shared<AreaItemDrop>(drop));
    EXPECT_EQ(user.areaItems.findItem("x7"), nullptr);
    EXPECT_EQ(user.areaItems.getItems().size(), 2u);

    EXPECT_TRUE(recorder.seen.empty());
    model->dispatchQueuedEvents();
    EXPECT_EQ(recorder.codes(), (std::vector<Evt>{Evt::AreaItems, Evt::AreaItemInfo, Evt::AreaItemDrop}));
    // The location's items survive a reset; the bag does not.
    user.bag.addItem(makeItem("b", 1, {{"bag", 1}}));
    user.reset("reset");
    EXPECT_TRUE(user.bag.getItems().empty());
    EXPECT_EQ(user.areaItems.getItems().size(), 2u);
}

// The worn index against a scan of the bag after each change: the items with
// a "slots" count other than 0, in id order.
std::vector<std::string> scannedWornIds(const CpyItemsCL& items)
{
    std::vector<std::string> ids;
    for (const auto& entry : items.getItems()) {
        if (CpyItemsCL::countAt(entry.second, "slots") != 0)
            ids.push_back(entry.first);
    }
    return ids;
}

std::vector<std::string> indexedWornIds(const CpyItemsCL& items)
{
    std::vector<std::string> ids;
    for (const ItemData* item : items.getWornItems())
        ids.push_back(item->getId());
    return ids;
}

core::Amf placeCounts(Places places)
{
    core::Amf counts = core::Amf::makeArray();
    for (const auto& p : places)
        counts[p.first] = p.second;
    return counts;
}

TEST_F(ItemContainers, WornIndexFollowsEveryBagChange)
{
    UserVO& user = World::instance().getUser();
    auto itemInfo = [](const char* id, Places places) {
        core::Amf m = core::Amf::makeArray();
        m["evt"] = "itemInfo";
        m["id"] = id;
        m["itemTplId"] = 1;
        m["slot"] = 4;
        m["place"] = placeCounts(places);
        playertest::deliverAndDispatch(std::make_shared<ItemInfo>(m));
    };
    auto itemDrop = [](const char* id) {
        core::Amf m = core::Amf::makeArray();
        m["evt"] = "itemDrop";
        m["id"] = id;
        playertest::deliverAndDispatch(std::make_shared<ItemDrop>(m));
    };
    auto userState = [](bool full, std::vector<std::pair<const char*, Places>> items) {
        core::Amf list = core::Amf::makeArray();
        for (const auto& item : items) {
            core::Amf record = core::Amf::makeArray();
            record["id"] = item.first;
            record["itemTplId"] = 1;
            record["place"] = placeCounts(item.second);
            list[item.first] = record;
        }
        core::Amf m = core::Amf::makeArray();
        m["evt"] = "userInfo";
        m["userState"] = full;
        m["items"] = list;
        playertest::deliverAndDispatch(std::make_shared<UserInfo>(m));
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> worn;
    };
    const Step steps[] = {
        {"added to the bag", [&] { itemInfo("c", {{"bag", 1}}); }, {}},
        {"added worn", [&] { itemInfo("b", {{"slots", 1}}); }, {"b"}},
        {"worn in front of it", [&] { user.bag.addItem(makeItem("a", 1, {{"slots", 1}})); }, {"a", "b"}},
        {"put on", [&] { itemInfo("c", {{"bag", 0}, {"slots", 1}}); }, {"a", "b", "c"}},
        {"count changed", [&] { itemInfo("c", {{"slots", 2}}); }, {"a", "b", "c"}},
        {"negative count", [&] { itemInfo("c", {{"slots", -1}}); }, {"a", "b", "c"}},
        {"taken off to 0", [&] { itemInfo("b", {{"bag", 1}, {"slots", 0}}); }, {"a", "c"}},
        {"taken off without entry", [&] { itemInfo("a", {{"bag", 1}}); }, {"c"}},
        {"replaced by id", [&] { user.bag.putItem(makeItem("a", 1, {{"slots", 1}})); }, {"a", "c"}},
        {"dropped", [&] { itemDrop("c"); }, {"a"}},
        {"removed", [&] { user.bag.removeItem("a"); }, {}},
        {"missing id removed", [&] { user.bag.removeItem("zz"); }, {}},
        {"full state", [&] { userState(true, {{"x", {{"slots", 1}}}, {"y", {{"bag", 2}}}, {"w", {{"slots", 3}}}}); },
         {"w", "x"}},
        {"partial state with items",
         [&] { userState(false, {{"p", {{"slots", 1}}}, {"q", {{"slots", 0}}}}); },
         {"p"}},
        {"own map set again", [&] { user.bag.setItems(user.bag.getItems()); }, {"p"}},
        {"reset", [&] { user.reset("reset"); }, {}},
        {"after reset", [&] { itemInfo("r", {{"slots", 1}}); }, {"r"}},
        {"cleared", [&] { user.bag.clear(); }, {}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(indexedWornIds(user.bag), step.worn) << step.what;
        EXPECT_EQ(indexedWornIds(user.bag), scannedWornIds(user.bag)) << step.what;
    }
    // Copies index their own items.
    user.bag.addItem(makeItem("m", 1, {{"slots", 1}}));
    Bag copy = user.bag;
    CpyItemsCL assigned;
    assigned = user.bag;
    user.bag.clear();
    for (const CpyItemsCL* items : std::vector<const CpyItemsCL*>{&copy, &assigned}) {
        ASSERT_EQ(items->getWornItems().size(), 1u);
        EXPECT_EQ(items->getWornItems()[0], items->findItem("m"));
    }
}

} // namespace itemcontainerstest
