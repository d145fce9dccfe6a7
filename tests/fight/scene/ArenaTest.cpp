#include "ArenaPackages.h"

#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTouch.h"
#include "engine/GLState.h"
#include "engine/Mat4.h"
#include "fight/scene/Arena.h"
#include "fight/scene/ArenaPackage.h"
#include "media/MagicEmitter.h"
#include "support/GLContextFixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kSeed = 1;

struct ArenaHeard : EventListener {
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override
    {
        if (code != Evt::ArenaLoaded)
            return;
        ++count;
        changeInFight = getAnyValue<bool>(params, "changeInFight", false);
    }
    int count = 0;
    bool changeInFight = true;
};

class ArenaTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        Model::instance()->dispatchQueuedEvents();
        frontPair = cocos2d::CCNode::create();
        backPair = cocos2d::CCNode::create();
        arena = Arena::create(frontPair, backPair);
        arena->addListener(Evt::ArenaLoaded, &heard);
        Model::instance()->addListener(Evt::ArenaLoaded, &queued);
    }
    void TearDown() override
    {
        arena.reset();
        queued.unsubscribeAll();
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        GLContextFixture::TearDown();
    }

    static figures::ArenaSpec spec(size_t index) { return figures::arenaBundleSpecs().at(index); }

    // Delivers the read of `url` as the resource manager answers it.
    void deliver(const std::string& url, bool success, const std::vector<uint8_t>* bytes)
    {
        EventParams params;
        params["url"] = url;
        params["success"] = success;
        if (bytes)
            params["data"] = cocos2d::CCData::copyOf(bytes->data(), bytes->size());
        Model::instance()->dispatchEvent(Evt::ResourceLoaded, params);
    }

    void load(const figures::ArenaSpec& s)
    {
        const figures::Bytes bytes = figures::arenaPackage(kSeed, s);
        arena->waitForPackage(s.path);
        deliver(s.path, true, &bytes);
    }

    std::vector<std::string> namesIn(const cocos2d::CCNodePtr& layer) const
    {
        std::vector<std::string> names;
        for (const auto& child : layer->getChildren()) {
            if (child == frontPair)
                names.push_back("frontPair");
            else if (child == backPair)
                names.push_back("backPair");
            else
                for (const auto& object : arena->libObjects)
                    if (object->node == child)
                        names.push_back(object->file);
        }
        return names;
    }

    cocos2d::CCNodePtr frontPair;
    cocos2d::CCNodePtr backPair;
    std::shared_ptr<Arena> arena;
    ArenaHeard heard;
    ArenaHeard queued;
};

} // namespace

TEST_F(ArenaTest, BuildsTheLayersAroundThePairs)
{
    load(spec(0));
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(heard.changeInFight);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(queued.count, 1);

    EXPECT_FLOAT_EQ(arena->arenaSize.width, 1060.0f);
    EXPECT_FLOAT_EQ(arena->arenaSize.height, 374.0f);
    // Every layer that found its frame, unknown kinds included.
    EXPECT_EQ(arena->libObjects.size(), 10u);
    EXPECT_EQ(namesIn(arena->getBackLayer()),
              (std::vector<std::string>{"forest_sky.png", "forest_bg1_a.png", "forest_bg1_b.png", "forest_bg2.png"}));
    // Objects behind the back pair (layout y < 294), in front of the front
    // pair (y > 374); the one at y 300 stands in the pairs' band.
    EXPECT_EQ(namesIn(arena->getFrontLayer()),
              (std::vector<std::string>{"forest_floor.png", "forest_far.png", "backPair", "frontPair",
                                        "forest_near.png", "forest_outside.png"}));
    EXPECT_EQ(frontPair->getPosition().x, 530.0f);
    EXPECT_EQ(frontPair->getPosition().y, 0.0f);
    EXPECT_EQ(backPair->getPosition().y, 80.0f);
    EXPECT_EQ(frontPair->getAnchorPoint().x, 0.5f);
    // The later bg1 is the camera's.
    const auto bg1 = arena->camera.bg1.lock();
    ASSERT_TRUE(bg1);
    EXPECT_EQ(bg1, std::find_if(arena->libObjects.begin(), arena->libObjects.end(), [](const auto& o) {
                       return o->file == "forest_bg1_b.png";
                   })->get()->node);
    // The start effect of a fresh fight.
    EXPECT_EQ(arena->getEmitters()[0]->effectName, "fight_2150ms");
    EXPECT_TRUE(arena->arenaPackagePath.empty());
    EXPECT_EQ(arena->arenaTextureKey, "static/data/arena/backgrounds/arena_forest/arena.c4bpp.pvr.ccz");

    // An object's top-left corner lands at (x + anchorX, y + anchorY) from
    // the arena's top-left: "forest_near" at (900, 380 - 32).
    const auto near = std::find_if(arena->libObjects.begin(), arena->libObjects.end(),
                                   [](const auto& o) { return o->file == "forest_near.png"; });
    ASSERT_NE(near, arena->libObjects.end());
    const cocos2d::CCRectangle box = (*near)->node->boundingBox();
    EXPECT_NEAR(box.origin.x, 900.0f, 0.01f);
    EXPECT_NEAR(box.origin.y + box.size.height, 374.0f - 348.0f, 0.01f);
}

TEST_F(ArenaTest, DrawsTheSkyAndTheObjectsInTheirPlaces)
{
    load(spec(0));
    // The whole arena in the 128 x 96 framebuffer.
    const float s = 128.0f / 1060.0f;
    arena->setScale(s);
    cocos2d::matrixMode(cocos2d::kGLProjection);
    cocos2d::loadIdentity();
    cocos2d::multMatrix(cocos2d::Mat4::orthographic(0, kWidth, 0, kHeight, -1, 1));
    cocos2d::matrixMode(cocos2d::kGLModelView);
    cocos2d::loadIdentity();
    clear();
    arena->visit();
    glFinish();
    auto expect = [&](float layoutX, float layoutY, const std::string& file) {
        const uint32_t rgb = figures::arenaLayerColour(kSeed, file);
        const testsupport::Rgba pixel = readPixel(int(layoutX * s), int((374.0f - layoutY) * s));
        SCOPED_TRACE(file);
        EXPECT_NEAR(pixel.r, (rgb >> 16) & 0xff, 8);
        EXPECT_NEAR(pixel.g, (rgb >> 8) & 0xff, 8);
        EXPECT_NEAR(pixel.b, rgb & 0xff, 8);
    };
    expect(200.0f, 16.0f, "forest_sky.png");
    expect(200.0f, 300.0f, "forest_floor.png");
    expect(912.0f, 364.0f, "forest_near.png");
}

TEST_F(ArenaTest, FailedReadsStillBuildOnceWithTheEmptyLayout)
{
    struct Case {
        const char* what;
        bool success;
        bool withData;
    };
    for (const Case c : {Case{"failed read", false, true}, Case{"no data", true, false}}) {
        SCOPED_TRACE(c.what);
        heard.count = 0;
        const figures::Bytes bytes = figures::arenaPackage(kSeed, spec(1));
        arena->waitForPackage(spec(1).path);
        deliver(spec(1).path, c.success, c.withData ? &bytes : nullptr);
        EXPECT_EQ(heard.count, 1);
        EXPECT_TRUE(arena->libObjects.empty());
        EXPECT_FLOAT_EQ(arena->arenaSize.width, 1060.0f);
        EXPECT_EQ(frontPair->getParent(), arena->getFrontLayer().get());
        // Not listening any more.
        deliver(spec(1).path, true, &bytes);
        EXPECT_EQ(heard.count, 1);
        arena->clear();
    }
    // Built on request without a background.
    heard.count = 0;
    arena->build();
    EXPECT_EQ(heard.count, 1);
    // The package without its layout: the empty layout, both pairs.
    heard.count = 0;
    load(spec(2));
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(arena->libObjects.empty());
    EXPECT_EQ(backPair->getPosition().y, 80.0f);
}

TEST_F(ArenaTest, OtherUrlsAreIgnored)
{
    const figures::Bytes bytes = figures::arenaPackage(kSeed, spec(0));
    arena->waitForPackage(spec(0).path);
    deliver("static/data/arena/backgrounds/other.tar", true, &bytes);
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(arena->arenaPackagePath, spec(0).path);
}

TEST_F(ArenaTest, ChangeInFightRebuildsWithoutTheStartEffectAndKeepsTheId)
{
    load(spec(0));
    arena->arenaId = 7;
    arena->changeInFight = true;
    load(spec(1));
    EXPECT_EQ(heard.count, 2);
    EXPECT_TRUE(heard.changeInFight);
    EXPECT_FALSE(arena->changeInFight);
    EXPECT_EQ(arena->arenaId, 7);
    EXPECT_TRUE(arena->getEmitters()[0]->effectName.empty());
    EXPECT_EQ(namesIn(arena->getBackLayer()).front(), "castle_sky.png");
    // A full clear forgets the id and the atlas.
    arena->clear();
    EXPECT_EQ(arena->arenaId, 0);
    EXPECT_TRUE(arena->arenaTextureKey.empty());
    EXPECT_TRUE(arena->getFrontLayer()->getChildren().empty());
}

TEST_F(ArenaTest, HeightSetsThePairLinesAndZeroSizesTakeTheDefaults)
{
    const char* xml = "<Arena height=\"200\"></Arena>";
    arena->arenaLayout = XMLNode::parseString(xml, "Arena");
    arena->build();
    EXPECT_FLOAT_EQ(arena->arenaSize.width, 1060.0f);
    EXPECT_FLOAT_EQ(arena->arenaSize.height, 200.0f);
    EXPECT_EQ(arena->getFrontPairLine(), -174);
    EXPECT_EQ(arena->getBackPairLine(), -94);
    EXPECT_EQ(frontPair->getPosition().y, -174.0f);
}

TEST_F(ArenaTest, EasesTowardsTheTargetAndSnaps)
{
    arena->targetX = 100.0f;
    arena->update(0.0f);
    EXPECT_NEAR(arena->getPosition().x, 10.0f, 1e-4);
    float last = arena->getPosition().x;
    for (int i = 0; i < 200 && arena->currentX != 100.0f; ++i) {
        arena->update(0.016f);
        EXPECT_GE(arena->getPosition().x, last);
        last = arena->getPosition().x;
    }
    EXPECT_EQ(arena->currentX, 100.0f);
    EXPECT_EQ(arena->getPosition().x, 100.0f);
}

TEST_F(ArenaTest, DragTurnsTheCameraAtMost180AndReleaseReturnsIt)
{
    load(spec(0));
    auto touches = [](float x) { return cocos2d::CCTouchSet{cocos2d::CCTouch::create(cocos2d::CCPoint(x, 10.0f))}; };
    arena->touchBegan(touches(100.0f));
    EXPECT_TRUE(arena->dragging);
    arena->touchMoved(touches(5000.0f));
    EXPECT_FLOAT_EQ(arena->camera.yaw, 180.0f);
    arena->touchMoved(touches(-5000.0f));
    EXPECT_FLOAT_EQ(arena->camera.yaw, -180.0f);
    arena->touchEnded({});
    EXPECT_FALSE(arena->dragging);
    EXPECT_FLOAT_EQ(arena->camera.yaw, 0.0f);
    // Without a drag, moves do nothing.
    arena->touchMoved(touches(5000.0f));
    EXPECT_FLOAT_EQ(arena->camera.yaw, 0.0f);
}

TEST(ArenaKeyTest, KeyCutsTheExtensionOfTheLastSegmentOnly)
{
    EXPECT_EQ(Arena::textureKeyFor("static/data/a.b/arena.tar"), "static/data/a.b/arena/arena.c4bpp.pvr.ccz");
    EXPECT_EQ(Arena::textureKeyFor("http://host.example/arena"), "http://host.example/arena/arena.c4bpp.pvr.ccz");
}

// Damaged packages through the whole arena: every one builds (a layout or
// the empty one) and announces itself once.
TEST_F(ArenaTest, DamagedPackagesBuildOnce)
{
    std::mt19937 random(54u);
    const figures::ArenaSpec s = spec(0);
    const figures::Bytes original = figures::arenaPackage(kSeed, s);
    for (int n = 0; n < 200; ++n) {
        figures::Bytes bytes = original;
        if (n % 2 == 0) {
            bytes.resize(random() % (bytes.size() + 1));
        } else {
            for (int i = 0; i < 8; ++i)
                bytes[random() % bytes.size()] ^= uint8_t(1u << (random() % 8));
        }
        heard.count = 0;
        arena->waitForPackage(s.path);
        deliver(s.path, true, &bytes);
        ASSERT_EQ(heard.count, 1) << n;
        ASSERT_LE(arena->libObjects.size(), s.layers.size());
        arena->clear();
    }
}
