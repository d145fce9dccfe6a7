#include "core/Amf.h"
#include "core/NamedColors.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/tooltips/BuildItemPropertyLines.h"
#include "gui/core/GUIFrame.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIMoney.h"
#include "player/UserVO.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

core::Amf propObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

core::Amf propText(const char* text) { return core::Amf(std::string(text)); }

// The panel's lines from top to bottom: a two-part line gives its caption
// (with its value's text when it is a label), a one-part line its text.
struct PropLine {
    std::string text;
    cocos2d::ccColor3B color;
    bool money = false;
};

std::vector<PropLine> propLines(const GUIFrame& panel)
{
    std::vector<PropLine> lines;
    for (const auto& child : panel.getChildren()) {
        PropLine line;
        if (auto label = std::dynamic_pointer_cast<GUILabel>(child)) {
            line.text = label->getText();
            line.color = label->getColor();
        } else if (auto row = std::dynamic_pointer_cast<GUIFrame>(child)) {
            auto caption = std::dynamic_pointer_cast<GUILabel>(row->getChildAt(0));
            line.text = caption ? caption->getText() : "?";
            line.color = caption ? caption->getColor() : cocos2d::ccColor3B{};
            if (auto value = std::dynamic_pointer_cast<GUILabel>(row->getChildAt(1)))
                line.text += "=" + value->getText();
            line.money = std::dynamic_pointer_cast<GUIMoney>(row->getChildAt(1)) != nullptr;
        }
        // Children are kept lowest first.
        lines.insert(lines.begin(), line);
    }
    return lines;
}

class BuildItemPropertyLinesTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        World& w = World::instance();
        AmfLongMap<ItemTpl> tpls;
        tpls[1] = ItemTpl::fromAmf(propObject({{"id", core::Amf(1)},
                                               {"level", core::Amf(10)},
                                               {"trend", core::Amf(2)},
                                               {"kindId", core::Amf(4)},
                                               {"price", core::Amf(500)},
                                               {"weight", core::Amf(3)},
                                               {"tradable", core::Amf(true)},
                                               {"enchantSlotGroupId", core::Amf(6)}}));
        tpls[2] = ItemTpl::fromAmf(propObject({{"id", core::Amf(2)}, {"tradable", core::Amf(false)}}));
        w.setItemTpls(std::move(tpls));
        AmfLongMap<Trend> trends;
        trends[2] = Trend::fromAmf(propObject({{"id", core::Amf(2)}, {"title", propText("Воин")}}));
        w.setTrends(std::move(trends));
        AmfLongMap<ItemKind> kinds;
        kinds[4] = ItemKind::fromAmf(propObject({{"id", core::Amf(4)}, {"title", propText("Меч")}}));
        w.setItemKinds(std::move(kinds));
        core::Amf slots = core::Amf::makeArray();
        slots["1"] = propText("a");
        slots["2"] = propText("b");
        slots["3"] = propText("c");
        AmfLongMap<EnchantSlotGroup> groups;
        groups[6] = EnchantSlotGroup::fromAmf(propObject({{"id", core::Amf(6)}, {"slots", slots}}));
        w.setEnchantSlotGroups(std::move(groups));
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setItemTpls({});
        w.setTrends({});
        w.setItemKinds({});
        w.setEnchantSlotGroups({});
        w.deleteUser();
        GuiTestScreen::TearDown();
    }
};

TEST_F(BuildItemPropertyLinesTest, LinesFollowTheTemplateTheItemAndThePlayer)
{
    const cocos2d::ccColor3B red{255, 0, 0};
    const cocos2d::ccColor3B standart = getNamedColor("standart");
    struct Case {
        const char* name;
        int32_t level;
        int32_t trend;
        std::function<void(EventParams&)> data;
        std::vector<std::string> texts;
        std::vector<bool> redLines;
    };
    auto instance = [](std::initializer_list<std::pair<const char*, core::Amf>> extra) {
        core::Amf item = propObject({{"id", propText("it1")}, {"itemTplId", core::Amf(1)}, {"tradable", core::Amf(true)}});
        for (const auto& m : extra)
            item[m.first] = m.second;
        return ItemData::fromAmf(item);
    };
    const Case cases[] = {
        {"template only, player below level and of another class", 9, 3,
         [](EventParams& d) { d["itemTplId"] = int32_t(1); },
         {"Уровень=10", "Класс=Воин", "Вид предмета=Меч", "Цена", "Объем=3"},
         {true, true, false, false, false}},
        {"player at the level, without a class", 10, 0,
         [](EventParams& d) { d["itemTplId"] = int32_t(1); },
         {"Уровень=10", "Класс=Воин", "Вид предмета=Меч", "Цена", "Объем=3"},
         {false, false, false, false, false}},
        {"instance: improvable, bound on equip, clan, auction, owner", 10, 2,
         [&](EventParams& d) {
             d["itemTplId"] = int32_t(1);
             d["place"] = std::string("auction");
             core::Amf place = core::Amf::makeArray();
             place["auction"] = core::Amf(1);
             core::Amf enchants = core::Amf::makeArray();
             enchants["a"] = core::Amf(1);
             core::Amf enchants2 = core::Amf::makeArray();
             enchants2["b"] = core::Amf(1);
             d["itemData"] = instance({{"bindOnEquip", core::Amf(true)},
                                       {"clanItem", core::Amf(1)},
                                       {"place", place},
                                       {"enchantsInfo", propObject({{"enchants", enchants}, {"enchants2", enchants2}})},
                                       {"target", propObject({{"nick", propText("<b>Вася</b>")}})}});
         },
         {"Уровень=10", "Класс=Воин", "Вид предмета=Меч", "Цена", "Объем=3", "Предмет можно улучшить",
          "Становится непередаваемым при одевании", "Клановый предмет!", "Предмет выставлен на аукцион",
          "Для игрока: <b>Вася</b>"},
         {false, false, false, false, false, false, true, true, false, false}},
        {"three enchants fill three slots", 10, 2,
         [&](EventParams& d) {
             d["itemTplId"] = int32_t(1);
             core::Amf enchants = core::Amf::makeArray();
             enchants["a"] = core::Amf(1);
             enchants["b"] = core::Amf(1);
             enchants["c"] = core::Amf(1);
             d["itemData"] = instance({{"enchantsInfo", propObject({{"enchants", enchants}})}});
         },
         {"Уровень=10", "Класс=Воин", "Вид предмета=Меч", "Цена", "Объем=3"},
         {false, false, false, false, false}},
        {"not tradable template", 1, 0, [](EventParams& d) { d["itemTplId"] = int32_t(2); },
         {"Предмет нельзя передать!"}, {true}},
        {"unknown template", 1, 0, [](EventParams& d) { d["itemTplId"] = int32_t(77); }, {}, {}},
    };
    for (const Case& c : cases) {
        UserVO& user = World::instance().getUser();
        user.level = c.level;
        user.trend = c.trend;
        EventParams data;
        c.data(data);
        ItemPropertyState state;
        auto panel = buildItemPropertyLines(data, 300, false, state);
        ASSERT_TRUE(panel) << c.name;
        const auto lines = propLines(*panel);
        ASSERT_EQ(lines.size(), c.texts.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.texts[i]) << c.name << " " << i;
            if (c.texts[i].find('=') != std::string::npos || lines[i].money)
                EXPECT_EQ(lines[i].color, c.redLines[i] ? red : standart) << c.name << " " << i;
            else if (c.redLines[i])
                EXPECT_EQ(lines[i].color, red) << c.name << " " << i;
        }
        EXPECT_FALSE(state.countdown) << c.name;
        EXPECT_EQ(state.expiryTime, 0.0) << c.name;
    }
}

TEST_F(BuildItemPropertyLinesTest, ExpiryOfTheItemBeforeTheBuffAndShopPrices)
{
    EventParams data;
    data["itemTplId"] = int32_t(2);
    data["buffExpireTime"] = 5000.0;
    ItemPropertyState state;
    auto panel = buildItemPropertyLines(data, 300, true, state);
    EXPECT_EQ(state.expiryTime, 5000.0);
    ASSERT_TRUE(state.countdown);
    EXPECT_EQ(propLines(*panel).front().text.rfind("Истекает через=", 0), 0u);

    data["itemData"] = ItemData::fromAmf(propObject(
        {{"id", propText("x")}, {"itemTplId", core::Amf(2)}, {"expireTime", core::Amf(7000.0)}}));
    panel = buildItemPropertyLines(data, 300, false, state);
    EXPECT_EQ(state.expiryTime, 7000.0);
    EXPECT_EQ(propLines(*panel).front().text.rfind("Оставшееся время жизни=", 0), 0u);

    // A shop offer with an id and price 0 hides the price even when the
    // template has one; with a price it is shown.
    EventParams shop;
    shop["itemTplId"] = int32_t(1);
    shop["showNpcPrice"] = true;
    shop["npcItem"] = NpcItem::fromAmf(propObject({{"id", core::Amf(5)}, {"price", core::Amf(0)}}));
    auto countMoney = [](const GUIFrame& p) {
        int n = 0;
        for (const auto& l : propLines(p))
            n += l.money ? 1 : 0;
        return n;
    };
    EXPECT_EQ(countMoney(*buildItemPropertyLines(shop, 300, false, state)), 0);
    ASSERT_TRUE(state.offer);
    EXPECT_EQ(state.offer->id(), 5);
    shop["npcItem"] = NpcItem::fromAmf(propObject({{"id", core::Amf(5)}, {"price", core::Amf(30)}}));
    EXPECT_EQ(countMoney(*buildItemPropertyLines(shop, 300, false, state)), 1);
    shop.erase("showNpcPrice");
    EXPECT_EQ(countMoney(*buildItemPropertyLines(shop, 300, false, state)), 1);
}

} // namespace
