#include "core/Amf.h"
#include "core/NamedColors.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUICellAlt.h"
#include "features/tooltips/GUISimpleCellAlt.h"
#include "gui/text/GUILabel.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

core::Amf cellObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

core::Amf cellText(const char* text) { return core::Amf(std::string(text)); }

class GUICellAltTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        core::Amf skills = core::Amf::makeArray();
        skills["strength"] = core::Amf(5.0);
        AmfLongMap<ItemTpl> tpls;
        tpls[1] = ItemTpl::fromAmf(cellObject({{"id", core::Amf(1)},
                                               {"title", cellText("Меч")},
                                               {"slotId", core::Amf(3)},
                                               {"skills", skills},
                                               {"description", cellText("Острый")},
                                               {"maxCharge", core::Amf(10)},
                                               {"tradable", core::Amf(true)}}));
        tpls[2] = ItemTpl::fromAmf(cellObject({{"id", core::Amf(2)}, {"title", cellText("Старый меч")},
                                               {"slotId", core::Amf(3)}, {"tradable", core::Amf(true)}}));
        World::instance().setItemTpls(std::move(tpls));
    }
    void TearDown() override
    {
        World::instance().setItemTpls({});
        World::instance().deleteUser();
        GuiTestScreen::TearDown();
    }

    static ItemData item(const char* id, int32_t tplId, std::initializer_list<std::pair<const char*, core::Amf>> extra = {})
    {
        core::Amf o = cellObject({{"id", cellText(id)}, {"itemTplId", core::Amf(tplId)}, {"tradable", core::Amf(true)}});
        for (const auto& m : extra)
            o[m.first] = m.second;
        return ItemData::fromAmf(o);
    }
};

EventParams cellData(int32_t tplId)
{
    EventParams data;
    data["type"] = std::string("cell");
    data["itemTplId"] = tplId;
    return data;
}

TEST_F(GUICellAltTest, SingleTooltipWithoutAComparisonItem)
{
    auto alt = std::dynamic_pointer_cast<GUICellAlt>(createAlt(cellData(1)));
    ASSERT_TRUE(alt);
    EXPECT_TRUE(alt->follows());
    EXPECT_FALSE(alt->firstAlt());
    EXPECT_TRUE(testsupport::labelTreeHas(*alt, "Меч"));
    EXPECT_EQ(alt->chargePercent(), 0);
    // An unknown template: only the frame.
    auto empty = std::dynamic_pointer_cast<GUICellAlt>(createAlt(cellData(99)));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getChildCount(), 0);
    EXPECT_TRUE(empty->getAttachedNode(0));
}

TEST_F(GUICellAltTest, ChargeBarsImprovementsAndComparisonTextColour)
{
    struct Case {
        int32_t charge;
        int32_t percent;
    };
    for (const Case& c : {Case{0, 0}, Case{5, 50}, Case{10, 100}, Case{25, 100}, Case{-3, 0}}) {
        EventParams data = cellData(1);
        data["itemData"] = item("a", 1, {{"charge", core::Amf(c.charge)}, {"slot", core::Amf(2)}});
        auto alt = std::dynamic_pointer_cast<GUICellAlt>(createAlt(data));
        ASSERT_TRUE(alt);
        EXPECT_EQ(alt->chargePercent(), c.percent) << c.charge;
    }
    core::Amf enchants = core::Amf::makeArray();
    enchants["2"] = core::Amf(1);
    for (int32_t quality : {0, 3}) {
        EventParams data = cellData(1);
        data["itemData"] = item("a", 1, {{"slot", core::Amf(2)},
                                         {"enchantsInfo", cellObject({{"enchants", enchants}, {"quality", core::Amf(quality)}})}});
        auto alt = createAlt(data);
        ASSERT_TRUE(alt);
        EXPECT_EQ(testsupport::labelTreeHas(*alt, "Улучшения"), quality == 0) << quality;
    }
    EventParams data = cellData(2);
    data["compareText"] = std::string("Лучше");
    data["compareTextColorR"] = int32_t(300);
    data["compareTextColorG"] = int32_t(-1);
    auto alt = createAlt(data);
    ASSERT_TRUE(alt);
    bool found = false;
    std::function<void(const GUIWidget&)> walk = [&](const GUIWidget& w) {
        if (auto label = dynamic_cast<const GUILabel*>(&w)) {
            if (label->getText() == "Лучше") {
                found = true;
                EXPECT_EQ(label->getColor().r, 44);
                EXPECT_EQ(label->getColor().g, 255);
                EXPECT_EQ(label->getColor().b, getNamedColor("title").b);
            }
        }
        if (auto frame = dynamic_cast<const GUIFrame*>(&w))
            for (const auto& child : frame->getChildren())
                walk(*child);
    };
    walk(*alt);
    EXPECT_TRUE(found);
}

TEST_F(GUICellAltTest, ExpiredCountdownKeepsItsText)
{
    EventParams data = cellData(2);
    data["buffExpireTime"] = 1.0e12;
    auto alt = std::dynamic_pointer_cast<GUICellAlt>(createAlt(data));
    ASSERT_TRUE(alt);
    ASSERT_TRUE(alt->properties().countdown);
    const std::string shown = alt->properties().countdown->getText();
    EXPECT_FALSE(shown.empty());
    EventParams past = cellData(2);
    past["buffExpireTime"] = 1.0e-3;
    auto expired = std::dynamic_pointer_cast<GUICellAlt>(createAlt(past));
    ASSERT_TRUE(expired && expired->properties().countdown);
    const std::string before = expired->properties().countdown->getText();
    expired->clientUpdate(0.0f);
    EXPECT_EQ(expired->properties().countdown->getText(), before);
}

TEST_F(GUICellAltTest, ComparisonPairSideBySideWithTheWornHalfGrey)
{
    EventParams data = cellData(1);
    data["place"] = std::string("bag");
    data["compareItem"] = item("worn", 2, {{"slot", core::Amf(3)}});
    auto manager = GUIAltManager::create();
    gui->addWidget(manager, 0, 0.0f);
    hover(10, 10);
    frame();
    ASSERT_GT(manager->showAlt(nullptr, data), 0);
    auto pair = std::dynamic_pointer_cast<GUICellAlt>(manager->currentAlt());
    ASSERT_TRUE(pair);
    ASSERT_TRUE(pair->firstAlt() && pair->secondAlt());
    EXPECT_TRUE(pair->follows());
    EXPECT_FALSE(pair->firstAlt()->follows());
    EXPECT_FALSE(pair->secondAlt()->follows());
    EXPECT_EQ(pair->secondAlt()->item().getId(), "worn");
    EXPECT_EQ(pair->secondAlt()->comparedItem().getId(), "");
    EXPECT_TRUE(getAnyValue<bool>(pair->secondAlt()->data(), "grey", false));
    EXPECT_EQ(pair->getWidth(), pair->firstAlt()->getWidth() + pair->secondAlt()->getWidth());

    // Pointer left of the middle: the hovered item on the left.
    pair->clientUpdate(0.0f);
    EXPECT_LT(pair->firstAlt()->getLeft(), pair->secondAlt()->getLeft());
    hover(120, 10);
    frame();
    pair->clientUpdate(0.0f);
    EXPECT_GT(pair->firstAlt()->getLeft(), pair->secondAlt()->getLeft());

    // Pixels: the worn half's background is grey, the hovered half's not.
    pair->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    pair->setFollows(false);
    hover(10, 10);
    frame();
    pair->clientUpdate(0.0f);
    const int width = pair->getWidth() + 4;
    const int height = pair->getHeight() + 4;
    // The pair alone under the root, at the origin.
    manager->removeWidget(pair, false);
    gui->setVisible(false);
    root->addChild(pair, 10.0f);
    const auto pixels = drawOffscreen(width, height);
    auto greyAndColoured = [&](const GUICellAlt& half) {
        int grey = 0;
        int coloured = 0;
        const int x0 = half.getLeft() + 2;
        const int y0 = half.getBottom() + 2;
        for (int y = y0; y < y0 + half.getHeight() - 4; y += 3) {
            for (int x = x0; x < x0 + half.getWidth() - 4; x += 3) {
                const uint8_t* p = &pixels[size_t(y * width + x) * 4];
                if (p[0] + p[1] + p[2] < 30)
                    continue;
                (p[0] == p[1] && p[1] == p[2] ? grey : coloured)++;
            }
        }
        return std::make_pair(grey, coloured);
    };
    const auto hovered = greyAndColoured(*pair->firstAlt());
    const auto worn = greyAndColoured(*pair->secondAlt());
    EXPECT_GT(hovered.second, hovered.first);
    EXPECT_GT(worn.first, worn.second * 4);
    root->removeChild(pair, true);
    gui->setVisible(true);
}

TEST_F(GUICellAltTest, TemplateOnlyIsComparedWithTheWornItemOfItsSlot)
{
    // Nothing worn: a single tooltip.
    auto single = std::dynamic_pointer_cast<GUICellAlt>(createAlt(cellData(1)));
    ASSERT_TRUE(single);
    EXPECT_FALSE(single->firstAlt());
    // A worn item (slot above 0) is compared only with a given item.
    EventParams worn = cellData(1);
    worn["itemData"] = item("mine", 1, {{"slot", core::Amf(3)}});
    auto alone = std::dynamic_pointer_cast<GUICellAlt>(createAlt(worn));
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->firstAlt());
    EXPECT_EQ(alone->comparedItem().getId(), "");
}

TEST_F(GUICellAltTest, SimpleCellShowsTheMedalTitle)
{
    EventParams medal;
    medal["title"] = std::string("Медаль");
    medal["note"] = std::string("За храбрость");
    EventParams data;
    data["type"] = std::string("simpleCell");
    data["customData"] = medal;
    auto alt = std::dynamic_pointer_cast<GUISimpleCellAlt>(createAlt(data));
    ASSERT_TRUE(alt);
    EXPECT_TRUE(testsupport::labelTreeHas(*alt, "Медаль"));
    EXPECT_TRUE(testsupport::labelTreeHas(*alt, "За храбрость"));
    // Title above the blocks: the last child.
    auto title = std::dynamic_pointer_cast<GUILabel>(alt->getChildAt(alt->getChildCount() - 1));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getText(), "Медаль");
}

} // namespace
