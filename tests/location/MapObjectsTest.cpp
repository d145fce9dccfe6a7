#include "location/AreaMap.h"

#include "core/Model.h"
#include "data/AreaBotInfo.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/notifications/ActionPointer.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "location/GUIAreaButton.h"
#include "location/LocationTestData.h"
#include "location/objects/BotObject2.h"
#include "location/objects/MapRandom.h"
#include "location/objects/RazmapObject2.h"
#include "location/objects/SwfObject2.h"
#include "media/VideoSprite.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

#include <gtest/gtest.h>

#include <set>

using location_test::object;
using location_test::table;

namespace {

class MapObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.getUser().areaId = 1;
        w.getUser().level = 10;
        w.setAreas(table<Area>({{{"id", 1}, {"zones", "zones/one.amf"}}}));
        w.setBotTpls(table<BotTpl>({{{"id", 5}, {"title", "Wolf"}, {"level", 11}, {"areaSwfStyle", "elite"}},
                                    {{"id", 6}, {"title", "Ghost"}, {"noRespawn", true}, {"hideLevel", true}}}));
        w.setAreaBots(table<AreaBot>({{{"id", 10}, {"areaId", 1}, {"botTplId", 5}, {"zone", "a"}},
                                      {{"id", 11}, {"areaId", 1}, {"botTplId", 6},
                                       {"clientData", "{freezeDirection: TOP}"}}}));
        w.setAreaLinks(table<AreaLink>({{{"id", 1}, {"fromId", 1}, {"title", "Gate"}, {"areaObjBtnTitle", "Go"}},
                                        {{"id", 2}, {"fromId", 9}, {"title", "Far"}}}));
        w.setItemTpls(table<ItemTpl>({{{"id", 77}, {"spellView1Desktop", "video/spell"}}}));
        map->resetLocation(1);
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setAreas({});
        w.setBotTpls({});
        w.setAreaBots({});
        w.setAreaLinks({});
        w.setItemTpls({});
        VeskuServer::instance().serverTime = 0.0;
    }
    std::shared_ptr<BotObject2> serverBot(int32_t id, int32_t areaBotId)
    {
        auto bot = std::make_shared<BotObject2>(map.get());
        AreaBotInfo info;
        info.setId(id);
        info.setAreaBotId(areaBotId);
        EXPECT_TRUE(bot->initWithBotInfo(info));
        return bot;
    }

    std::shared_ptr<AreaMap> map = AreaMap::create();
};

} // namespace

TEST_F(MapObjectsTest, BaseClientDataKeys)
{
    struct Case {
        const char* data;
        float iconY;
        float tint[4];
        int32_t sub;
        const char* module;
    };
    const Case cases[] = {
        {"{iconY:20}", -20, {1, 1, 1, 1}, 0, ""},
        {"{ghost: #ff0000, sub:2, module: bank }", 0, {1, 0, 0, 0.7f}, 2, "bank"},
        {"{ghost:ff0000}", 0, {1, 1, 1, 1}, 0, ""},
        {"{ghost:#f00}", 0, {1, 1, 1, 1}, 0, ""},
    };
    for (const Case& c : cases) {
        MapObject o(MapObject::KindSwf, map.get());
        o.parseClientData(c.data);
        EXPECT_EQ(o.iconOffset[1], c.iconY) << c.data;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(o.tint[i], c.tint[i]) << c.data;
        EXPECT_EQ(o.sub, c.sub) << c.data;
        EXPECT_EQ(o.module, c.module) << c.data;
    }
    MapObject linked(MapObject::KindSwf, map.get());
    EXPECT_TRUE(linked.initWithLink(1, "{animSpeed:2.5}"));
    EXPECT_EQ(linked.animSpeed, 2.5);
    EXPECT_TRUE(linked.hasTooltip);
    EXPECT_TRUE(linked.isOnCurrentArea());
    MapObject far(MapObject::KindSwf, map.get());
    far.initWithLink(2, "");
    EXPECT_FALSE(far.isOnCurrentArea());
    MapObject missing(MapObject::KindSwf, map.get());
    EXPECT_TRUE(missing.initWithLink(404, ""));
    EXPECT_FALSE(missing.hasTooltip);
    EXPECT_TRUE(missing.isOnCurrentArea());
}

TEST_F(MapObjectsTest, TooltipAfterHalfASecondOfHover)
{
    MapObject o(MapObject::KindSwf, map.get());
    o.setTooltipText("Gate");
    o.setHovered(true);
    o.update(0.25f);
    o.update(0.25f);
    EXPECT_FALSE(o.tooltipShown);
    o.update(0.01f);
    EXPECT_TRUE(o.tooltipShown);
    o.setVisible(false);
    EXPECT_FALSE(o.hovered);
    o.update(0.01f);
    EXPECT_FALSE(o.tooltipShown);
    EXPECT_EQ(o.hoverTime, 0.0f);
}

TEST_F(MapObjectsTest, TargetIconBeforeActionIconBeforeQuestIcon)
{
    MapObject o(MapObject::KindSwf, map.get());
    o.setQuestIcon("talk");
    o.setActionIcon("attack");
    o.setTargetIcon("kill", 3, 4);
    EXPECT_TRUE(o.targeted);
    EXPECT_TRUE(o.pointerHasIcon());
    EXPECT_EQ(o.actionPointer->getParent(), map.get());
    o.setTargetIcon("", 0, 0);
    EXPECT_FALSE(o.targeted);
    EXPECT_TRUE(o.pointerHasIcon());
    o.setActionIcon("");
    EXPECT_TRUE(o.pointerHasIcon());
    o.setQuestIcon("");
    EXPECT_FALSE(o.pointerHasIcon());
    EXPECT_EQ(o.actionPointer->getParent(), nullptr);
}

TEST_F(MapObjectsTest, RemovalWaitsForThePlayingEffect)
{
    auto bot = serverBot(1, 10);
    bot->playEffect(77);
    ASSERT_TRUE(bot->effectVideo);
    bot->effectVideo->state = 1;
    bot->requestRemoval();
    EXPECT_TRUE(bot->removalPending);
    EXPECT_FALSE(bot->removalRequested);
    bot->MapObject::update(0.0f);
    EXPECT_FALSE(bot->removalRequested);
    bot->effectVideo->state = 0;
    bot->MapObject::update(0.0f);
    EXPECT_TRUE(bot->removalRequested);
}

TEST_F(MapObjectsTest, BotsFromTemplatesAndLinks)
{
    auto bot = serverBot(1, 10);
    EXPECT_EQ(bot->level, 11);
    EXPECT_TRUE(bot->ring);
    EXPECT_EQ(bot->hideCount, 1);
    EXPECT_EQ(bot->zone, "a");
    EXPECT_EQ(bot->zones, "zones/one.amf");
    EXPECT_EQ(bot->tooltipData.count("text"), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(bot->tooltipData.at("text")), "Wolf [11]");
    auto frozen = serverBot(2, 11);
    EXPECT_TRUE(frozen->stationary);
    EXPECT_EQ(frozen->sector, 5);
    EXPECT_EQ(frozen->level, 0);

    auto linked = std::make_shared<BotObject2>(map.get());
    EXPECT_TRUE(linked->initWithLink(1, "{type:bot, src:5, x:30, y:40, scale:2, mirror:-1, sector:bl, level:7}"));
    EXPECT_TRUE(linked->stationary);
    EXPECT_EQ(linked->npc, 1);
    EXPECT_EQ(linked->getPosition(), cocos2d::CCPoint(30, -40));
    EXPECT_EQ(linked->scale, 2.0f);
    EXPECT_EQ(linked->mirror, -1.0f);
    EXPECT_EQ(linked->sector, 7);
    EXPECT_EQ(linked->level, 7);
    EXPECT_EQ(linked->areaId, 1);
    auto noSrc = std::make_shared<BotObject2>(map.get());
    EXPECT_FALSE(noSrc->initWithLink(1, "{type:bot}"));
    EXPECT_FALSE(noSrc->initWithLink(404, "{type:bot, src:5}"));
}

TEST_F(MapObjectsTest, LevelColoursFollowTheDifference)
{
    struct Case {
        int32_t level;
        cocos2d::ccColor3B colour;
    };
    const Case cases[] = {{9, {0xc9, 0xc9, 0xc9}}, {10, {0xa1, 0xd3, 0x1a}}, {11, {0xff, 0xd8, 0x01}},
                          {12, {0xff, 0x7e, 0x00}}, {13, {0xff, 0, 0}},      {40, {0xff, 0, 0}}};
    auto bot = serverBot(1, 10);
    for (const Case& c : cases) {
        bot->setLevel(c.level);
        const cocos2d::ccColor3B got = bot->levelLabel->getColor();
        EXPECT_EQ(got.r, c.colour.r) << c.level;
        EXPECT_EQ(got.g, c.colour.g) << c.level;
        EXPECT_EQ(got.b, c.colour.b) << c.level;
    }
}

TEST_F(MapObjectsTest, WalkingStaysOnWalkableCells)
{
    // A ring of walkable cells round a blocked middle, and holes.
    const std::vector<uint8_t> mask = {1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        MapRandom::seed(seed);
        auto bot = serverBot(1, 10);
        bot->zoneGrid.ready = true;
        bot->zoneGrid.columns = 4;
        bot->zoneGrid.rows = 4;
        bot->zoneGrid.size[0] = bot->zoneGrid.size[1] = 100.0f;
        bot->zoneGrid.mask = mask;
        std::set<std::pair<int, int>> visited;
        for (int step = 0; step < 300; ++step) {
            bot->walkStep();
            for (const int32_t* c : {bot->cell, bot->targetCell}) {
                ASSERT_GE(c[0], 0);
                ASSERT_GE(c[1], 0);
                ASSERT_LT(c[0], 4);
                ASSERT_LT(c[1], 4);
                ASSERT_NE(mask[size_t(c[1] * 4 + c[0])], 0) << "seed " << seed;
            }
            visited.insert({bot->targetCell[0], bot->targetCell[1]});
        }
        EXPECT_GT(visited.size(), 3u);
    }
    // A single walkable cell: the bot stays.
    auto lone = serverBot(2, 10);
    lone->zoneGrid.columns = lone->zoneGrid.rows = 2;
    lone->zoneGrid.mask = {0, 1};
    lone->cell[0] = lone->targetCell[0] = 1;
    lone->walkStep();
    EXPECT_EQ(lone->targetCell[0], 1);
    EXPECT_EQ(lone->targetCell[1], 0);
    // A short mask leaves the missing cells closed.
    auto shortMask = serverBot(3, 10);
    shortMask->zoneGrid.columns = shortMask->zoneGrid.rows = 1000;
    shortMask->zoneGrid.mask = {1};
    shortMask->walkStep();
    EXPECT_EQ(shortMask->targetCell[0], 0);
    EXPECT_EQ(shortMask->targetCell[1], 0);
}

TEST_F(MapObjectsTest, FictiveRespawnHidesForTheDrawnDelay)
{
    VeskuServer::instance().serverTime = 500.0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        MapRandom::seed(seed);
        auto bot = serverBot(1, 10);
        bot->hideCount = 0;
        bot->afterInteraction();
        EXPECT_EQ(bot->hideCount, 1);
        const double delay = bot->respawnCountdown.endTime - 500.0;
        EXPECT_GE(delay, 7.0);
        EXPECT_LT(delay, 15.0);
        VeskuServer::instance().serverTime = 500.0 + delay + 0.01;
        bot->update(0.0f);
        EXPECT_EQ(bot->hideCount, 0);
        VeskuServer::instance().serverTime = 500.0;
    }
    auto never = serverBot(2, 11);
    never->hideCount = 0;
    never->afterInteraction();
    EXPECT_EQ(never->hideCount, 0);
    auto linked = std::make_shared<BotObject2>(map.get());
    linked->initWithLink(1, "{src:5}");
    linked->hideCount = 0;
    linked->afterInteraction();
    EXPECT_EQ(linked->hideCount, 0);
}

TEST_F(MapObjectsTest, SpellOnThisBotPlaysAndThenRespawns)
{
    auto bot = serverBot(7, 10);
    bot->hideCount = 0;
    EventParams params;
    params["botId"] = int32_t(8);
    params["areaId"] = int32_t(1);
    params["spellItemTplId"] = int32_t(77);
    bot->onEvent(Evt::BotInstantKill, nullptr, params);
    EXPECT_FALSE(bot->effectVideo);
    params["botId"] = int32_t(7);
    params["areaId"] = int32_t(2);
    bot->onEvent(Evt::BotInstantKill, nullptr, params);
    EXPECT_FALSE(bot->effectVideo);
    params["areaId"] = int32_t(1);
    bot->onEvent(Evt::BotInstantKill, nullptr, params);
    ASSERT_TRUE(bot->effectVideo);
    EXPECT_EQ(bot->effectVideo->state, 1);
    ASSERT_TRUE(bot->effectVideo->onComplete);
    bot->effectVideo->onComplete();
    EXPECT_EQ(bot->hideCount, 1);
}

TEST_F(MapObjectsTest, SwfObjectFlags)
{
    SwfObject2 o(map.get());
    o.parseClientData("{x:10, y:20, scale:0, underBots:1, enabled:0, noFog:1, label: grow , animDelay:500, kind:2,"
                      " oppTeamUser:1, magic:77, focusPointX:5}");
    EXPECT_EQ(o.getPosition(), cocos2d::CCPoint(10, -20));
    EXPECT_EQ(o.scale, 1.0f);
    EXPECT_EQ(o.viewContainer->getScaleX(), 1.0f);
    EXPECT_TRUE(o.underBots);
    EXPECT_FALSE(o.enabled);
    EXPECT_TRUE(o.noFog);
    EXPECT_EQ(o.label, "grow");
    EXPECT_EQ(o.battleKind, 2);
    EXPECT_TRUE(o.oppTeamUser);
    EXPECT_EQ(o.effectItemTplId, 77);
    EXPECT_FALSE(o.focusPoint);
    EXPECT_EQ(o.animDelayLeft, 500);
    o.update(0.3f);
    EXPECT_EQ(o.animDelayLeft, 200);
    EXPECT_FALSE(o.hitTest(cocos2d::CCPoint(10, -20)));
    o.update(0.3f);
    EXPECT_LE(o.animDelayLeft, 0);

    SwfObject2 mirrored(map.get());
    mirrored.parseClientData("{mirror:-1, scale:2, focusPointX:5, focusPointY:6}");
    EXPECT_EQ(mirrored.viewContainer->getScaleX(), -2.0f);
    EXPECT_EQ(mirrored.viewContainer->getScaleY(), 2.0f);
    ASSERT_TRUE(mirrored.focusPoint);
    EXPECT_EQ(mirrored.focusPoint->second, 6);
    mirrored.setFightText("3");
    EXPECT_EQ(mirrored.fightText, "3");
    EXPECT_FALSE(mirrored.initWithLink(404, ""));
}

TEST_F(MapObjectsTest, RazmapReadsItsSymbolNumber)
{
    RazmapObject2 o(map.get());
    o.initWithLink(1, "{type:map, src:7, status:talk}");
    EXPECT_EQ(o.objectNumber, 7);
    EXPECT_EQ(o.actionIcon, "talk");
    EXPECT_FALSE(o.initWithLocationMovie(nullptr));
    EXPECT_TRUE(o.viewContainer);
    EXPECT_FALSE(o.hitTest(cocos2d::CCPoint(0, 0)));
}

TEST_F(MapObjectsTest, AreaButtonTitleStyleAndEdges)
{
    struct Case {
        const char* block;
    };
    const Case cases[] = {{"{type:button, x:100, y:50}"},
                          {"{type:button, x:100, y:50, title:1}"},
                          {"{type:button, x:100, y:50, title:yes, buttonType:RedMini}"},
                          {"{type:button, x:100, y:50, title:0, buttonType:Blue}"}};
    for (const Case& c : cases) {
        GUIAreaButton button(map.get());
        ASSERT_TRUE(button.initWithLink(1, c.block)) << c.block;
        EXPECT_EQ(button.getPosition(), cocos2d::CCPoint(100, -50));
        EXPECT_FALSE(button.viewReleased);
        // Sized as the bundle's tileset and font would make it.
        button.getButton()->setSize(120, 40);
        const float w = float(button.getButton()->getWidth());
        const float h = float(button.getButton()->getHeight());
        ASSERT_GT(w, 2.0f);
        ASSERT_GT(h, 2.0f);
        EXPECT_FALSE(button.hitTest(cocos2d::CCPoint(100, -50 - h / 2)));
        EXPECT_TRUE(button.hitTest(cocos2d::CCPoint(101, -50 - h / 2)));
        EXPECT_TRUE(button.hitTest(cocos2d::CCPoint(100 + w - 1, -50 - h + 1)));
        EXPECT_FALSE(button.hitTest(cocos2d::CCPoint(100 + w, -50 - h / 2)));
        button.setHovered(true);
        EXPECT_TRUE(button.getButton()->isPressed());
        button.setHovered(false);
        EXPECT_FALSE(button.getButton()->isPressed());
    }
    GUIAreaButton missing(map.get());
    EXPECT_FALSE(missing.initWithLink(404, "{type:button}"));
}
