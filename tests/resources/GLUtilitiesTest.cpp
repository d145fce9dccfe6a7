#include "resources/AlphaTestNode.h"
#include "resources/ScissorStack.h"
#include "resources/TextureUtils.h"

#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/GLView.h"
#include "app/Dispatcher.h"

#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Named, not anonymous: the test classes derive from the fixture, and a unity
// build includes this file into another.
namespace gl_utilities_tests {

using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;
using testsupport::Rgba;

class GLUtilitiesTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        auto& view = cocos2d::GLView::sharedView();
        view.setFrameSize(kWidth, kHeight);
        auto director = cocos2d::CCDirector::sharedDirector();
        director->attachView(nullptr);
        director->attachView(&view);
        director->setWindowSize(CCSize(float(kWidth), float(kHeight)));
        director->setOrientation(0);
        director->applyProjection(0);
    }
    void TearDown() override
    {
        while (!scissorStack().empty())
            popScissor();
        cocos2d::CCDirector::sharedDirector()->setOrientation(0);
        clearKeptTextures();
        cocos2d::CCTextureCache::sharedTextureCache()->removeAllTextures();
        GLContextFixture::TearDown();
    }

    static std::vector<int> scissorBox()
    {
        GLint box[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        return {box[0], box[1], box[2], box[3]};
    }
    static bool scissorOn() { return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

    static std::shared_ptr<cocos2d::CCData> fixture(const std::string& name)
    {
        const std::string bytes = testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/" + name);
        EXPECT_FALSE(bytes.empty()) << name;
        return cocos2d::CCData::copyOf(bytes.data(), bytes.size());
    }

    // A w x h texture whose texels satisfy `opaque` (x from the left, y from
    // the top of the picture) are opaque white, the rest fully transparent.
    static cocos2d::CCTexture2DPtr maskTexture(int w, int h, const std::function<bool(int, int)>& opaque)
    {
        std::vector<uint8_t> px(size_t(w * h * 4), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (opaque(x, y))
                    for (int k = 0; k < 4; ++k)
                        px[size_t((y * w + x) * 4 + k)] = 255;
        auto t = std::make_shared<cocos2d::CCTexture2D>();
        EXPECT_TRUE(t->initWithData(px.data(), cocos2d::TexturePixelFormat::RGBA8888, uint32_t(w), uint32_t(h),
                                    CCSize(float(w), float(h))));
        return t;
    }
};

} // namespace gl_utilities_tests

using gl_utilities_tests::GLUtilitiesTest;
using cocos2d::CCPoint;
using cocos2d::CCRectangle;
using cocos2d::CCSize;
using testsupport::Rgba;

// ---- Scissor clipping stack -------------------------------------------------

TEST_F(GLUtilitiesTest, ScissorBoxesFollowTheOrientation)
{
    // The window is 128 x 96; orientations 2 and 3 show it as 96 x 128.
    struct Case {
        int orientation;
        std::vector<int> box;
        CCRectangle empty;
    };
    const Case cases[] = {
        {0, {10, 20, 30, 40}, CCRectangle(0, 0, 128, 96)},
        {1, {88, 36, 30, 40}, CCRectangle(0, 0, 128, 96)},
        {2, {20, 56, 40, 30}, CCRectangle(0, 0, 96, 128)},
        {3, {68, 10, 40, 30}, CCRectangle(0, 0, 96, 128)},
        {7, {10, 20, 30, 40}, CCRectangle(0, 0, 128, 96)},   // unknown: unchanged
    };
    for (const auto& c : cases) {
        cocos2d::CCDirector::sharedDirector()->setOrientation(c.orientation);
        EXPECT_EQ(currentScissorRect(), c.empty) << c.orientation;
        pushScissor(10, 20, 30, 40);
        EXPECT_TRUE(scissorOn());
        EXPECT_EQ(scissorBox(), c.box) << c.orientation;
        popScissor();
        EXPECT_FALSE(scissorOn());
    }
}

TEST_F(GLUtilitiesTest, NestedScissorsIntersectAndPopBack)
{
    pushScissor(10, 20, 30, 40);
    // Fractions are kept on the stack and truncated only for GL.
    pushScissor(25.7f, 30.2f, 100, 100);
    EXPECT_EQ(scissorBox(), (std::vector<int>{25, 30, 14, 29}));
    const CCRectangle inner = currentScissorRect();
    EXPECT_FLOAT_EQ(inner.origin.x, 25.7f);
    EXPECT_FLOAT_EQ(inner.size.width, 40.0f - 25.7f);
    EXPECT_FLOAT_EQ(inner.size.height, 60.0f - 30.2f);
    // Disjoint from the clip: an empty box at the clamped corner.
    pushScissor(100, 80, 10, 10);
    EXPECT_EQ(scissorBox(), (std::vector<int>{100, 80, 0, 0}));
    EXPECT_EQ(scissorStack().size(), 3u);

    popScissor();
    EXPECT_EQ(scissorBox(), (std::vector<int>{25, 30, 14, 29}));
    popScissor();
    EXPECT_EQ(scissorBox(), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_TRUE(scissorOn());

    // The box really clips: a clear paints only inside it.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(readPixel(15, 25), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(5, 25), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(readPixel(15, 61), (Rgba{0, 0, 0, 255}));

    popScissor();
    EXPECT_FALSE(scissorOn());
    // A pop of the empty stack changes nothing.
    popScissor();
    EXPECT_FALSE(scissorOn());
    EXPECT_TRUE(scissorStack().empty());
    EXPECT_EQ(currentScissorRect(), CCRectangle(0, 0, 128, 96));
}

// ---- Texture creation and cache -----------------------------------------------

TEST_F(GLUtilitiesTest, TextureKeyRules)
{
    struct Case {
        const char* key;
        const char* fixture;
        bool made;
    };
    const Case cases[] = {
        {"a.png", "rgba8.png", true},
        {"b.PNG", "rgba8.png", true},
        {"c.jpg", "ycbcr.jpg", true},
        {"d.JPG", "ycbcr.jpg", true},
        {"e.jpeg", "ycbcr.jpg", true},              // no test matches: JPEG
        {"f.gif", "ycbcr.jpg", true},
        {"g.gif", "rgba8.png", false},              // a PNG read as JPEG
        {"h.Png", "rgba8.png", false},              // only the listed spellings
        {"i.png.dat", "rgba8.png", true},           // anywhere in the key
        {"j.jpg.png", "rgba8.png", true},           // PNG is tested first
        {"k.pvr", "rgba8888_4x4.pvr", true},
        {"l.PVR", "rgba8888_4x4.pvr", true},
        {"m.pvr.ccz", "rgba8888_4x4_v1.pvr.ccz", true},
        {"n.pvr.gz", "rgba8888_4x4.pvr.gz", true},
        {"o.png", "ycbcr.jpg", false},
        {"png", "rgba8.png", false},                // shorter than 4: JPEG
        {"jp", "ycbcr.jpg", true},
    };
    for (const auto& c : cases) {
        const auto texture = Image::createTexture(c.key, fixture(c.fixture), false);
        EXPECT_EQ(bool(texture), c.made) << c.key;
        EXPECT_EQ(bool(findCachedTexture(c.key)), c.made) << c.key;
        if (texture) {
            EXPECT_NE(texture->getName(), 0u) << c.key;
        }
    }
    // No bytes: nothing made, nothing cached.
    EXPECT_FALSE(Image::createTexture("p.png", nullptr, false));
    EXPECT_FALSE(Image::createTexture("q.png", std::make_shared<cocos2d::CCData>(), false));
    EXPECT_FALSE(findCachedTexture("q.png"));
}

TEST_F(GLUtilitiesTest, TextureReuseReloadAndFailureLog)
{
    struct LogListener : EventListener {
        std::vector<std::string> lines;
        LogListener() { Model::instance()->addListener(Evt::LogRecord, this); }
        void onEvent(Evt, EventDispatcher*, const EventParams& params) override
        {
            if (const auto* r = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(params, "record"))
                lines.push_back(std::to_string((*r)->category) + " " + *(*r)->title + " " + (*r)->bodyText());
        }
    } log;
    auto deliverLog = [] {
        Vesku::Thread::Dispatcher::instance().runPending();
        Model::instance()->dispatchQueuedEvents();
    };
    deliverLog();
    log.lines.clear();

    // The same key twice: the same texture, the second bytes never decoded.
    const auto first = Image::createTexture("same.png", fixture("rgba8.png"), false);
    ASSERT_TRUE(first);
    EXPECT_EQ(Image::createTexture("same.png", fixture("ycbcr.jpg"), false), first);
    EXPECT_EQ(Image::createTexture("same.png", nullptr, false), first);

    // A cached texture without a GL object: returned as it is without bytes,
    // reloaded in place with them.
    auto lost = std::make_shared<cocos2d::CCTexture2D>();
    cocos2d::CCTextureCache::sharedTextureCache()->setTextureForKey("lost.png", lost);
    EXPECT_EQ(Image::createTexture("lost.png", nullptr, true), lost);
    EXPECT_EQ(lost->getName(), 0u);
    EXPECT_EQ(Image::createTexture("lost.png", fixture("rgba8.png"), true), lost);
    EXPECT_NE(lost->getName(), 0u);
    EXPECT_EQ(keptTextures().count("lost.png"), 0u);   // keep applies to new textures only

    // A failure on the not-found path logs the key once, category 1.
    EXPECT_FALSE(Image::createTexture("broken.png", fixture("ycbcr.jpg"), true));
    EXPECT_FALSE(Image::createTexture("p.png", nullptr, false));   // no bytes: no log
    deliverLog();
    EXPECT_EQ(log.lines, std::vector<std::string>{"1 Image::createTexture broken.png"});
    EXPECT_TRUE(keptTextures().empty());

    // textureFromImage: the cached texture wins; a new image is cached.
    auto image = std::make_shared<cocos2d::CCImage>();
    const std::string png = testsupport::readFile(testsupport::binaryDir() + "/fixtures/images/rgba8.png");
    ASSERT_TRUE(image->initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), int32_t(png.size())));
    EXPECT_EQ(textureFromImage(image, "same.png"), first);
    EXPECT_FALSE(textureFromImage(nullptr, "fresh"));
    const auto fresh = textureFromImage(image, "fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(findCachedTexture("fresh"), fresh);
}

TEST_F(GLUtilitiesTest, UnusedTexturesGoUnlessKept)
{
    const size_t before = cocos2d::CCTextureCache::sharedTextureCache()->textures().size();
    EXPECT_FALSE(findCachedTexture("never.png"));   // loads nothing
    EXPECT_EQ(cocos2d::CCTextureCache::sharedTextureCache()->textures().size(), before);

    auto held = Image::createTexture("held.png", fixture("rgba8.png"), false);
    Image::createTexture("loose.png", fixture("rgba8.png"), false);
    Image::createTexture("kept.png", fixture("rgba8.png"), true);
    ASSERT_TRUE(held && findCachedTexture("loose.png") && findCachedTexture("kept.png"));
    EXPECT_EQ(keptTextures().count("kept.png"), 1u);

    removeUnusedTextures();
    EXPECT_EQ(findCachedTexture("held.png"), held);
    EXPECT_FALSE(findCachedTexture("loose.png"));
    EXPECT_TRUE(findCachedTexture("kept.png"));

    held.reset();
    clearKeptTextures();
    removeUnusedTextures();
    EXPECT_FALSE(findCachedTexture("held.png"));
    EXPECT_FALSE(findCachedTexture("kept.png"));
}

TEST_F(GLUtilitiesTest, WorldSessionResetGoesThroughTheHook)
{
    resetWorldSession();   // no hook: nothing happens
    int resets = 0;
    setWorldSessionReset([&] { ++resets; });
    resetWorldSession();
    resetWorldSession();
    EXPECT_EQ(resets, 2);
    setWorldSessionReset(nullptr);
    resetWorldSession();
    EXPECT_EQ(resets, 2);
}

// ---- Alpha-test node -----------------------------------------------------------

namespace gl_utilities_tests {

// A map object at (50, -20) in a y-down location, holding an alpha-test node
// with a 32 x 32 sprite that hangs below its origin; the sprite's texels with
// x < 16 and y < 8 (from the top) are opaque.
struct MapObject {
    cocos2d::CCNodePtr object = cocos2d::CCNode::create();
    std::shared_ptr<AlphaTestNode> node = AlphaTestNode::create(32, 32);
    cocos2d::CCSpritePtr sprite;

    explicit MapObject(const cocos2d::CCTexture2DPtr& texture)
    {
        object->setPosition(CCPoint(50, -20));
        object->addChild(node, 0);
        sprite = cocos2d::CCSprite::createWithTexture(texture);
        sprite->setAnchorPoint(CCPoint(0, 0));
        sprite->setPosition(CCPoint(0, -32));
    }
};

} // namespace gl_utilities_tests

TEST_F(GLUtilitiesTest, AlphaTestHitsDrawnPixels)
{
    gl_utilities_tests::MapObject map(maskTexture(32, 32, [](int x, int y) { return x < 16 && y < 8; }));
    // No children: every test misses.
    EXPECT_FALSE(map.node->hitTest(55, -25));
    map.node->addChild(map.sprite, 0);
    EXPECT_EQ(map.node->contentBounds(), CCRectangle(50, 20, 32, 64));

    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {55, -25, true},    // the opaque corner
        {50, -27, true},
        {65.5f, -22, true},
        {66, -25, false},   // right of the opaque texels
        {75, -25, false},
        {55, -31, false},   // below them
        {55, -45, false},
        {55, -21, false},   // maps to cell row 0: never a hit
        {49, -25, false},   // outside the box
        {55, 0, false},
        {90, -25, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.node->hitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;

    // The parent's scale divides the point.
    map.object->setScale(2.0f);
    EXPECT_TRUE(map.node->hitTest(60, -29));     // cell (5, 2)
    EXPECT_FALSE(map.node->hitTest(65.5f, -22)); // a hit at scale 1, cell row 0 at scale 2
    map.object->setScale(0.0f);
    EXPECT_FALSE(map.node->hitTest(55, -25));   // no cell for a zero scale
    map.object->setScale(1.0f);

    // Without a parent: false.
    map.object->removeChild(map.node);
    EXPECT_FALSE(map.node->hitTest(55, -25));
}

TEST_F(GLUtilitiesTest, AlphaTestMaskFollowsChildren)
{
    gl_utilities_tests::MapObject map(maskTexture(32, 32, [](int, int) { return false; }));
    auto countBits = [&] {
        size_t n = 0;
        for (bool b : map.node->mask())
            n += b ? 1 : 0;
        return n;
    };
    // A fully transparent sprite sets nothing.
    map.node->addChild(map.sprite, 0);
    EXPECT_EQ(countBits(), 0u);
    // An opaque one sets the cells it covers.
    auto opaque = cocos2d::CCSprite::createWithTexture(maskTexture(32, 32, [](int, int) { return true; }));
    opaque->setAnchorPoint(CCPoint(0, 0));
    opaque->setPosition(CCPoint(0, -32));
    map.node->addChild(opaque, 1);
    EXPECT_EQ(countBits(), 32u * 16u);
    EXPECT_TRUE(map.node->hitTest(70, -40));
    // Removing it while another child remains rebuilds: clear again.
    map.node->removeChild(opaque);
    EXPECT_EQ(countBits(), 0u);
    EXPECT_FALSE(map.node->hitTest(70, -40));
    // A child of zero size gets the size 1 x 1; null children are refused.
    auto empty = cocos2d::CCNode::create();
    map.node->addChild(empty, 0);
    EXPECT_EQ(empty->getContentSize(), CCSize(1, 1));
    EXPECT_FALSE(map.node->addChild(nullptr, 0));
    EXPECT_FALSE(map.node->removeChild(nullptr));

    // The off-screen targets are released with each rebuild: the cache keeps
    // none of them past the frame's sweep.
    removeUnusedTextures();
    for (const auto& entry : cocos2d::CCTextureCache::sharedTextureCache()->textures())
        EXPECT_EQ(entry.first.find("rendertexture_ALPHAMASK_"), std::string::npos) << entry.first;
}

TEST_F(GLUtilitiesTest, AlphaTestRebuildRestoresTheNode)
{
    auto parent = cocos2d::CCNode::create();
    auto node = AlphaTestNode::create(0, 5);
    EXPECT_EQ(node->gridWidth(), 1);
    EXPECT_EQ(node->gridHeight(), 1);
    EXPECT_EQ(node->mask().size(), 1u);
    EXPECT_EQ(node->getContentSize(), CCSize(1, 1));
    EXPECT_EQ(AlphaTestNode::create(-4, 9)->gridWidth(), 1);

    auto sibling = cocos2d::CCNode::create();
    parent->addChild(sibling, 1);
    parent->addChild(node, 3);
    node->setRotation(30);
    node->setPosition(CCPoint(7, -9));
    node->setScaleX(2);
    node->setScaleY(3);
    node->setAnchorPoint(CCPoint(0.25f, 0.75f));

    auto sprite = cocos2d::CCSprite::createWithTexture(maskTexture(8, 8, [](int, int) { return true; }));
    node->addChild(sprite, 0);
    EXPECT_EQ(node->getParent(), parent.get());
    EXPECT_EQ(node->getZOrder(), 0.0f);   // back in its parent at z 0
    EXPECT_EQ(parent->getChildren().size(), 2u);
    EXPECT_EQ(node->getRotation(), 30.0f);
    EXPECT_EQ(node->getPosition(), CCPoint(7, -9));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 3.0f);
    EXPECT_EQ(node->getAnchorPoint(), CCPoint(0.25f, 0.75f));

    // A node without a parent stays without one.
    auto lone = AlphaTestNode::create(4, 4);
    lone->addChild(cocos2d::CCSprite::createWithTexture(maskTexture(4, 4, [](int, int) { return true; })), 0);
    EXPECT_EQ(lone->getParent(), nullptr);
}
