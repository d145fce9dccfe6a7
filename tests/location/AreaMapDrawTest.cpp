// The map scene drawn through the SWF host with the project's generated
// bot and area-object movies on a real GL context.

#include "location/AreaMap.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include "SwfWriter/SwfStandIns.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "engine/GLState.h"
#include "location/LocationTestData.h"
#include "location/objects/BotObject2.h"
#include "location/objects/SwfObject2.h"
#include "player/UserVO.h"
#include "support/GLContextFixture.h"
#include "swf/SwfHostSupport.h"
#include "swf/TSWFPlayer.h"

using location_test::table;

namespace {

const char* const kBotUrl = "location/test_bot.swf";
const char* const kObjectUrl = "location/test_object.swf";

swfwriter::Rgba standInColour(const std::string& symbol)
{
    for (const auto& c : swfwriter::standInColours())
        if (c.first == symbol)
            return c.second;
    return {};
}

struct Span {
    int x0 = 1 << 20, x1 = -1, count = 0;
};

Span spanOf(const swfwriter::Rgba& c)
{
    const int w = testsupport::GLContextFixture::kWidth;
    const int h = testsupport::GLContextFixture::kHeight;
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Span s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if (std::abs(p[0] - c.r) > 8 || std::abs(p[1] - c.g) > 8 || std::abs(p[2] - c.b) > 8)
                continue;
            s.x0 = std::min(s.x0, x);
            s.x1 = std::max(s.x1, x);
            ++s.count;
        }
    }
    return s;
}

class AreaMapDrawTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        testsupport::GLContextFixture::SetUp();
        swf_host_support::useEnvironment();
        swf_host_support::definitionOf(kBotUrl, swfwriter::standInMovie("bot"));
        swf_host_support::definitionOf(kObjectUrl, swfwriter::standInMovie("area_object"));
        World& w = World::instance();
        w.deleteUser();
        w.getUser().areaId = 1;
        w.setAreas(table<Area>({{{"id", 1}}}));
        w.setBotTpls(table<BotTpl>({{{"id", 5}, {"title", "Wolf"}, {"areaSwf", kBotUrl}}}));
        w.setAreaObjects(table<AreaObject>({{{"id", 3}, {"swf", kObjectUrl}}}));
        w.setAreaLinks(table<AreaLink>({
            {{"id", 1}, {"fromId", 1}, {"title", "Wolf"}, {"clientData", "{type:bot, src:5, x:24, y:-5}"}},
            {{"id", 2}, {"fromId", 1}, {"title", "House"}, {"clientData", "{type:swf, src:3, x:100, y:-5}"}},
        }));
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setAreas({});
        w.setBotTpls({});
        w.setAreaObjects({});
        w.setAreaLinks({});
        TAnimationsManager::instance()->clear();
        testsupport::GLContextFixture::TearDown();
    }
    void drawMap(AreaMap& map)
    {
        auto& gl = cocos2d::GLState::instance();
        gl.projectionStack.assign(1, cocos2d::Mat4::orthographic(0, float(kWidth), 0, float(kHeight), -1, 1));
        gl.modelViewStack.assign(1, cocos2d::Mat4::identity());
        // The alpha masks rendered off screen put the viewport back to the
        // window's size, which the test context does not have.
        glViewport(0, 0, kWidth, kHeight);
        clear();
        glEnable(GL_BLEND);
        map.drawObjects(0);
    }
};

} // namespace

TEST_F(AreaMapDrawTest, LinkObjectsAreDrawnAndHitWhereTheyStand)
{
    auto map = AreaMap::create();
    map->resetLocation(1);
    map->updateLinkObjects({{1, 0}, {2, 0}});
    map->clientUpdate(1.0f / 31.0f);
    ASSERT_EQ(map->bots.size(), 1u);
    ASSERT_EQ(map->swfObjects.size(), 1u);
    auto* bot = dynamic_cast<BotObject2*>(map->bots.front().get());
    auto* house = dynamic_cast<SwfObject2*>(map->swfObjects.front().get());
    ASSERT_TRUE(bot && house);
    ASSERT_TRUE(bot->mainPlayer) << "the bot's movie was not taken from the cache";
    ASSERT_TRUE(bot->selectorPlayer);
    ASSERT_TRUE(house->mainPlayer);
    EXPECT_EQ(bot->hideCount, 0);
    EXPECT_TRUE(bot->isVisible());
    // A stationary bot turns to its sector on its first update.
    map->clientUpdate(1.0f / 31.0f);
    EXPECT_EQ(bot->direction, 6);

    drawMap(*map);
    const Span botSpan = spanOf(standInColour("bot/Bot.idledown"));
    // Both movies start at a random frame of their bobbing clips, partly
    // above the framebuffer at times.
    ASSERT_GT(botSpan.count, 40) << "the bot is not drawn";
    EXPECT_NEAR((botSpan.x0 + botSpan.x1) / 2.0, 24.0, 4.0);
    const Span houseSpan = spanOf(standInColour("area_object/object.empty.obj"));
    ASSERT_GT(houseSpan.count, 40) << "the area object is not drawn";
    EXPECT_GE(houseSpan.x0, 48);

    // The bot's selector is small: hit near its centre; the house's large
    // picture is hit on its opaque pixels only.
    EXPECT_TRUE(bot->smallPicture);
    EXPECT_FALSE(bot->hitTest(cocos2d::CCPoint(24 + 100, 40)));
    EXPECT_TRUE(house->alphaMask || house->hitNode);
    EXPECT_FALSE(house->hitTest(cocos2d::CCPoint(-200, -200)));
    EXPECT_FALSE(house->hitTest(cocos2d::CCPoint(100, -30))) << "below the house";
    EXPECT_TRUE(bot->hitTest(cocos2d::CCPoint(24, 40))) << "the bot's middle";
    EXPECT_EQ(map->pickObject(cocos2d::CCPoint(24, 40), 0, true).get(), bot);
    const auto picked = map->pickObject(cocos2d::CCPoint(2000, 2000), 0, false);
    EXPECT_FALSE(picked);

    // Selecting and hiding the bot: hidden bots are not drawn.
    bot->raiseHideCount();
    drawMap(*map);
    EXPECT_EQ(spanOf(standInColour("bot/Bot.idledown")).count, 0);
    bot->lowerHideCount();

    // Another location's objects are drawn darker.
    World::instance().getUser().areaId = 2;
    house->updateTint();
    EXPECT_TRUE(house->mainPlayer->colorEnabled);
    EXPECT_FLOAT_EQ(house->mainPlayer->colorMultiplier[0], 0.4f);
}
