#include "app/Locale.h"
#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/ItemData.h"
#include "data/ItemKind.h"
#include "data/ItemPlaceType.h"
#include "data/ItemSubType.h"
#include "data/ItemTpl.h"
#include "data/ItemType.h"
#include "data/Settings.h"
#include "data/World.h"
#include "features/hud/GUIBag.h"
#include "gui/buttons/GUIFrameButton.h"
#include "app/Dispatcher.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

core::Amf bagRow(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& [k, v] : members)
        o[k] = v;
    return o;
}

class GUIBagTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        World::instance().deleteUser();
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setItemTypes({});
        w.setItemSubtypes({});
        w.setItemKinds({});
        w.setItemTpls({});
        w.setSettings(Settings());
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }

    // Types 1 ("Оружие", order 2) and 2 ("Броня", order 1); template 101 is
    // of type 1, 102 of type 2, 103 has a kind that no table knows.
    void setTables()
    {
        World& w = World::instance();
        AmfLongMap<ItemType> types;
        types[1] = ItemType::fromAmf(bagRow({{"id", core::Amf(1)}, {"order", core::Amf(2)}, {"title", core::Amf("Оружие")}}));
        types[2] = ItemType::fromAmf(bagRow({{"id", core::Amf(2)}, {"order", core::Amf(1)}, {"title", core::Amf("Броня")}}));
        w.setItemTypes(std::move(types));
        AmfLongMap<ItemSubType> subtypes;
        subtypes[11] = ItemSubType::fromAmf(bagRow({{"id", core::Amf(11)}, {"typeId", core::Amf(1)}}));
        subtypes[12] = ItemSubType::fromAmf(bagRow({{"id", core::Amf(12)}, {"typeId", core::Amf(2)}}));
        w.setItemSubtypes(std::move(subtypes));
        AmfLongMap<ItemKind> kinds;
        kinds[21] = ItemKind::fromAmf(bagRow({{"id", core::Amf(21)}, {"subtypeId", core::Amf(11)}}));
        kinds[22] = ItemKind::fromAmf(bagRow({{"id", core::Amf(22)}, {"subtypeId", core::Amf(12)}}));
        w.setItemKinds(std::move(kinds));
        AmfLongMap<ItemTpl> tpls;
        tpls[101] = ItemTpl::fromAmf(bagRow({{"id", core::Amf(101)}, {"kindId", core::Amf(21)}}));
        tpls[102] = ItemTpl::fromAmf(
            bagRow({{"id", core::Amf(102)}, {"kindId", core::Amf(22)}, {"maxDurability", core::Amf(10)}}));
        tpls[103] = ItemTpl::fromAmf(bagRow({{"id", core::Amf(103)}, {"kindId", core::Amf(99)}}));
        w.setItemTpls(std::move(tpls));
    }

    void addItem(const char* id, int32_t tplId, int32_t bagCount, int32_t durability)
    {
        ItemData item;
        item.setId(id);
        item.setItemTplId(tplId);
        item.setDurability(durability);
        ItemPlaceType counts;
        counts.hasCounts = true;
        counts["bag"] = bagCount;
        item.setPlace(counts);
        World::instance().getUser().bag.addItem(item);
    }
};

TEST_F(GUIBagTest, TheCharacterButtonAsksTheWindowToSwitchItsCharacterView)
{
    auto bag = std::make_shared<GUIBag>(cocos2d::CCSize(400.0f, 300.0f), 56);
    bag->init_construct();
    EXPECT_FALSE(bag->isOpen());
    EXPECT_EQ(bag->getWidth(), 400);
    EXPECT_EQ(bag->getHeight(), 300);
    EXPECT_EQ(bag->getTabsRightMargin(), 56);
    EXPECT_EQ(bag->currentTab, GUIBag::AllItemsTab);
    EXPECT_FALSE(bag->contentBuilt);

    struct Switches : EventListener {
        std::vector<std::string> seen;
        void onEvent(Evt, EventDispatcher*, const EventParams& p) override
        {
            seen.push_back(getAnyValue<std::string>(p, "switch", "?"));
        }
    } switches;
    Model::instance()->addListener(Evt::PersWindowSwitch, &switches);
    const auto& button = bag->getCharacterButton();
    ASSERT_TRUE(button);
    WidgetParam param;
    button->onWidgetAction(button.get(), 0, Evt::WidgetClick, param);
    Vesku::Thread::Dispatcher::instance().runPending();
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(switches.seen, std::vector<std::string>{"pers"});
    Model::instance()->removeListener(Evt::PersWindowSwitch, &switches);

    // Negative or non-finite sizes give an empty bag, not a huge one.
    auto odd = std::make_shared<GUIBag>(cocos2d::CCSize(-5.0f, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(odd->getWidth(), 0);
    EXPECT_EQ(odd->getHeight(), 0);
}

TEST_F(GUIBagTest, TabsCountsCaptionAndWeightFollowTheBag)
{
    setTables();
    addItem("a", 101, 2, 0);
    addItem("b", 102, 1, 4);  // damaged: 4 of 10
    addItem("c", 103, 1, 0);  // no type
    addItem("d", 101, 0, 0);  // not in the bag
    struct Count {
        int32_t tab;
        int32_t items;
    };
    for (const Count& c : {Count{1, 1}, Count{2, 1}, Count{GUIBag::RepairTab, 1}, Count{99, 0}})
        EXPECT_EQ(GUIBag::countItemsForTab(c.tab), c.items) << c.tab;

    auto bag = std::make_shared<GUIBag>(cocos2d::CCSize(400.0f, 300.0f), 0);
    // Closed: a refresh waits for the opening.
    bag->refresh();
    EXPECT_FALSE(bag->contentBuilt);
    EXPECT_TRUE(bag->getTabs().empty());
    World::instance().getUser().attrs["bagSize"] = 2.0;
    bag->open();
    EXPECT_TRUE(bag->contentBuilt);
    EXPECT_EQ(bag->getTabs(), (std::vector<int32_t>{GUIBag::AllItemsTab, 2, 1, GUIBag::RepairTab}));
    EXPECT_EQ(bag->getCaptionText(), "Все предметы");
    EXPECT_EQ(bag->getWeight(), 3);
    EXPECT_NE(bag->getWeightMarkup().find("{sys 3/2, "), std::string::npos) << bag->getWeightMarkup();

    // The tab of an item template: its type from its first page; a broken
    // chain keeps the tab.
    struct Show {
        int32_t tpl;
        int32_t tab;
        const char* caption;
    };
    bag->page = 3;
    for (const Show& s : {Show{101, 1, "Оружие"}, Show{103, 1, "Оружие"}, Show{102, 2, "Броня"}, Show{5, 2, "Броня"}}) {
        bag->showItemTab(s.tpl);
        EXPECT_EQ(bag->currentTab, s.tab) << s.tpl;
        EXPECT_EQ(bag->page, 0);
        EXPECT_EQ(bag->getCaptionText(), s.caption) << s.tpl;
    }

    // Model events mark the content stale; the next frame rebuilds it once.
    Model::instance()->dispatchEvent(Evt::ItemInfo, EventParams());
    EXPECT_FALSE(bag->contentBuilt);
    bag->clientUpdate(0.0f);
    EXPECT_TRUE(bag->contentBuilt);

    // "survival" above 0 has no repair tab; the current repair tab falls back.
    bag->currentTab = GUIBag::RepairTab;
    World::instance().setSettings(Settings::fromAmf(bagRow({{"survival", core::Amf(1)}})));
    bag->refresh();
    EXPECT_EQ(bag->getTabs(), (std::vector<int32_t>{GUIBag::AllItemsTab, 2, 1}));
    EXPECT_EQ(bag->currentTab, GUIBag::AllItemsTab);

    // A target marks the items of its templates that the bag holds and,
    // opening, shows the first one's tab.
    bag->close();
    EXPECT_FALSE(bag->contentBuilt);
    bag->target.setIds({102, 555, 101});
    bag->open();
    EXPECT_EQ(bag->currentTab, 2);
    EXPECT_EQ(bag->getSelectedTpls(), (std::vector<int32_t>{102, 101}));
}

} // namespace
