#include "engine/CCDirector.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/FrameDigest.h"
#include "engine/GLState.h"
#include "engine/GLView.h"
#include "support/GLContextFixture.h"

#include <GL/gl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using cocos2d::CCPoint;
using cocos2d::FrameSkipping;
using testsupport::Rgba;

const Rgba kDigestBlack{0, 0, 0, 255};
const Rgba kDigestGreen{0, 255, 0, 255};

// A square of 11 x 11 at the node's origin in a colour of its own.
class DigestSquare : public cocos2d::CCNode {
public:
    void draw() override
    {
        cocos2d::setDrawColor(red, 1, 0, 1);
        cocos2d::drawSolidRect(0, 0, 11, 11);
    }
    void update(float) override { ++updates; }
    float red = 0.0f;
    int updates = 0;
};

// Draws with GL of its own, which no digest sees.
class OwnGlNode : public cocos2d::CCNode {};

class FrameDigestTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        startScene();
    }
    void TearDown() override
    {
        director.runScene(nullptr);
        resetSkipping();
        GLContextFixture::TearDown();
    }
    // A scene of one green square at (20, 30); frame skipping off.
    void startScene()
    {
        resetSkipping();
        director.init();
        view.setFrameSize(kWidth, kHeight);
        director.attachView(&view);
        scene = cocos2d::CCScene::create();
        square = std::make_shared<DigestSquare>();
        square->setPosition(CCPoint(20, 30));
        scene->addChild(square);
        director.runScene(scene);
    }
    static void resetSkipping()
    {
        cocos2d::frameSkipping() = FrameSkipping();
        cocos2d::framedigest::setOwnDrawingTest(nullptr);
    }
    // Runs frames until the director leaves one out (at most five); false
    // when none was left out.
    bool settle()
    {
        for (int i = 0; i < 5; ++i) {
            director.mainLoop(0.02f);
            if (cocos2d::frameSkipping().lastSkipped)
                return true;
        }
        return false;
    }

    cocos2d::CCDisplayLinkDirector director;
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    cocos2d::CCScenePtr scene;
    std::shared_ptr<DigestSquare> square;
};

TEST_F(FrameDigestTest, AFrameLikeTheTwoBeforeIsLeftOutButTheSceneStillUpdates)
{
    cocos2d::frameSkipping().enabled = true;
    director.mainLoop(0.02f);
    EXPECT_FALSE(cocos2d::frameSkipping().lastSkipped);
    director.mainLoop(0.02f);
    EXPECT_FALSE(cocos2d::frameSkipping().lastSkipped);
    EXPECT_EQ(readPixel(25, 35), kDigestGreen);

    // The third frame alike is not drawn: what is in the buffer stays.
    clear();
    const uint64_t drawCalls = cocos2d::GLState::instance().drawCalls;
    director.mainLoop(0.02f);
    EXPECT_TRUE(cocos2d::frameSkipping().lastSkipped);
    EXPECT_EQ(cocos2d::GLState::instance().drawCalls, drawCalls);
    EXPECT_EQ(readPixel(25, 35), kDigestBlack);
    EXPECT_EQ(square->updates, 3);
    EXPECT_EQ(cocos2d::frameSkipping().drawnFrames, 2u);
    EXPECT_EQ(cocos2d::frameSkipping().skippedFrames, 1u);

    // A move is drawn at once, at the new place.
    square->setPosition(CCPoint(60, 30));
    director.mainLoop(0.02f);
    EXPECT_FALSE(cocos2d::frameSkipping().lastSkipped);
    EXPECT_EQ(readPixel(65, 35), kDigestGreen);
    EXPECT_EQ(readPixel(25, 35), kDigestBlack);
}

TEST_F(FrameDigestTest, WithoutSkippingEveryFrameIsDrawn)
{
    for (int i = 0; i < 4; ++i) {
        clear();
        director.mainLoop(0.02f);
        EXPECT_FALSE(cocos2d::frameSkipping().lastSkipped);
        EXPECT_EQ(readPixel(25, 35), kDigestGreen);
    }
}

// Every change of what a frame shows, and every reason to draw anyway, makes
// the next frame drawn.
TEST_F(FrameDigestTest, EachChangeIsDrawn)
{
    struct Case {
        std::string name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"colour", [this] { square->red = 1.0f; }},
        {"position", [this] { square->setPosition(CCPoint(21, 30)); }},
        {"scale", [this] { square->setScale(2.0f); }},
        {"hidden", [this] { square->setVisible(false); }},
        {"new node", [this] {
             auto other = std::make_shared<DigestSquare>();
             other->setPosition(CCPoint(80, 10));
             scene->addChild(other);
         }},
        {"texture upload", [] {
             const uint8_t pixels[4] = {1, 2, 3, 4};
             cocos2d::CCTexture2D texture;
             texture.initWithData(pixels, cocos2d::TexturePixelFormat::RGBA8888, 1, 1, cocos2d::CCSize(1, 1));
         }},
        {"forced", [] { cocos2d::frameSkipping().forceNext = true; }},
        {"refresh", [] {
             cocos2d::frameSkipping().sinceDrawn = FrameSkipping::kRefreshSeconds;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startScene();
        cocos2d::frameSkipping().enabled = true;
        ASSERT_TRUE(settle());
        c.change();
        clear();
        director.mainLoop(0.02f);
        EXPECT_FALSE(cocos2d::frameSkipping().lastSkipped);
        // Once the change has been drawn twice alike, frames are left out again.
        EXPECT_TRUE(settle());
    }
}

TEST_F(FrameDigestTest, ASceneWithANodeDrawingItsOwnGlIsAlwaysDrawn)
{
    cocos2d::framedigest::setOwnDrawingTest(
        [](cocos2d::CCNode& node) { return dynamic_cast<OwnGlNode*>(&node) != nullptr; });
    cocos2d::frameSkipping().enabled = true;
    ASSERT_TRUE(settle());
    auto own = std::make_shared<OwnGlNode>();
    scene->addChild(own);
    for (int i = 0; i < 6; ++i) {
        director.mainLoop(0.02f);
        EXPECT_FALSE(cocos2d::frameSkipping().lastSkipped);
    }
    // Hidden, it draws nothing: frames are left out again.
    own->setVisible(false);
    EXPECT_TRUE(settle());
}

TEST_F(FrameDigestTest, APassDigestsDrawsInOrderAndTheContentRevision)
{
    auto digestOf = [](const std::function<void()>& draws) {
        cocos2d::framedigest::beginPass(cocos2d::framedigest::Mode::Probe);
        draws();
        bool describable = false;
        const uint64_t digest = cocos2d::framedigest::endPass(describable);
        EXPECT_TRUE(describable);
        return digest;
    };
    auto rect = [](float x) {
        cocos2d::setDrawColor(0, 1, 0, 1);
        cocos2d::drawSolidRect(x, 0, 5, 5);
    };
    const uint64_t ab = digestOf([&] { rect(1); rect(2); });
    EXPECT_EQ(digestOf([&] { rect(1); rect(2); }), ab);
    EXPECT_NE(digestOf([&] { rect(2); rect(1); }), ab);
    EXPECT_NE(digestOf([&] { rect(1); }), ab);
    // A probe draws nothing.
    clear();
    digestOf([&] { rect(20); });
    EXPECT_EQ(readPixel(22, 2), kDigestBlack);

    const uint64_t revision = cocos2d::framedigest::contentRevision();
    cocos2d::framedigest::markContentChanged();
    EXPECT_EQ(cocos2d::framedigest::contentRevision(), revision + 1);
    EXPECT_NE(digestOf([&] { rect(1); rect(2); }), ab);
}

} // namespace
