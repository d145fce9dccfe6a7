#include "core/Amf.h"
#include "core/Model.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/ships/GUIShipInfoBlock.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUIInstAlt.h"
#include "features/tooltips/GUIProfessionAlt.h"
#include "features/tooltips/GUIShipAlt.h"
#include "gui/text/GUILabel.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GUIShipInstProfessionAltTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
    void TearDown() override
    {
        World::instance().setInstanceTpls({});
        GuiTestScreen::TearDown();
    }
};

TEST_F(GUIShipInstProfessionAltTest, ShipBlockRefreshesOnlyOnItsShipsEvents)
{
    EventParams data;
    data["type"] = std::string("ship");
    data["shipId"] = std::string("s7");
    data["shipTplId"] = int32_t(4);
    auto alt = std::dynamic_pointer_cast<GUIShipAlt>(createAlt(data));
    ASSERT_TRUE(alt);
    ASSERT_TRUE(alt->block());
    EXPECT_EQ(alt->block()->getShownTplId(), 4);
    EXPECT_EQ(alt->block()->getShownShipId(), "s7");
    EXPECT_EQ(alt->block()->getShowCount(), 1);

    struct Case {
        Evt code;
        const char* shipId; // null: no "shipId"
        bool refreshes;
    };
    const Case cases[] = {
        {Evt::ShipInfo, "s7", true},         {Evt::ShipStateChanged, "s7", true}, {Evt::ShipItemInfo, "s7", true},
        {Evt::ShipItemDrop, "s7", true},     {Evt::ShipBuffAdded, "s7", true},    {Evt::ShipBuffDropped, "s7", true},
        {Evt::ShipInfo, "s8", false},        {Evt::ShipInfo, nullptr, false},     {Evt::ShipDrop, "s7", false},
        {Evt::ShipsDetected, "s7", false},   {Evt::ShipsDisappeared, "s7", false}, {Evt::ShipInvite, "s7", false},
    };
    for (const Case& c : cases) {
        EventParams params;
        if (c.shipId)
            params["shipId"] = std::string(c.shipId);
        const int32_t before = alt->block()->getShowCount();
        Model::instance()->dispatchEvent(c.code, params);
        EXPECT_EQ(alt->block()->getShowCount(), before + (c.refreshes ? 1 : 0)) << int(c.code);
    }
    // A tooltip without "shipId" refreshes on events without one.
    EventParams bare;
    bare["type"] = std::string("ship");
    auto anonymous = std::dynamic_pointer_cast<GUIShipAlt>(createAlt(bare));
    ASSERT_TRUE(anonymous);
    Model::instance()->dispatchEvent(Evt::ShipInfo, EventParams());
    EXPECT_EQ(anonymous->block()->getShowCount(), 2);
    // Destroyed tooltips leave the model.
    alt.reset();
    anonymous.reset();
    Model::instance()->dispatchEvent(Evt::ShipInfo, EventParams());
}

TEST_F(GUIShipInstProfessionAltTest, InstanceTooltipListsKnownInstancesUnderItsTitle)
{
    AmfLongMap<InstanceTpl> tpls;
    core::Amf one = core::Amf::makeArray();
    one["id"] = core::Amf(1);
    one["title"] = core::Amf(std::string("Пещера"));
    tpls[1] = InstanceTpl::fromAmf(one);
    World::instance().setInstanceTpls(std::move(tpls));
    struct Case {
        const char* name;
        bool present;
        std::vector<int32_t> ids;
        int32_t blocks;
    };
    for (const Case& c : {Case{"missing", false, {}, 0}, Case{"empty", true, {}, 0}, Case{"known", true, {1}, 1},
                          Case{"unknown ends the list", true, {1, 9, 1}, 1}}) {
        EventParams data;
        data["type"] = std::string("inst");
        if (c.present) {
            core::Amf ids = core::Amf::makeArray();
            for (size_t i = 0; i < c.ids.size(); ++i)
                ids[std::to_string(i)] = core::Amf(c.ids[i]);
            data["instIds"] = ids;
        }
        auto alt = std::dynamic_pointer_cast<GUIInstAlt>(createAlt(data));
        ASSERT_TRUE(alt) << c.name;
        EXPECT_TRUE(testsupport::labelTreeHas(*alt, "Инстансы")) << c.name;
        EXPECT_EQ(alt->getChildCount(), 3) << c.name;
        ASSERT_TRUE(alt->panel()) << c.name;
        EXPECT_EQ(alt->panel()->getChildCount(), c.blocks) << c.name;
    }
}

TEST_F(GUIShipInstProfessionAltTest, ProfessionTooltipWithoutPointsIsEmpty)
{
    EventParams missing;
    missing["type"] = std::string("profArea");
    EventParams mistyped = missing;
    mistyped["farmPointIds"] = int32_t(5);
    EventParams unknown = missing;
    unknown["farmPointIds"] = std::vector<int32_t>{0, 404};
    for (const EventParams& data : {missing, mistyped, unknown}) {
        auto alt = std::dynamic_pointer_cast<GUIProfessionAlt>(createAlt(data));
        ASSERT_TRUE(alt);
        EXPECT_EQ(alt->getChildCount(), 0);
        EXPECT_TRUE(alt->isAutoHeight());
    }
}

} // namespace
