#include "engine/CCBMFontConfiguration.h"
#include "engine/CCConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/CCDirector.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/GLState.h"
#include "engine/GLView.h"
#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include <GL/gl.h>

namespace {

using cocos2d::CCPoint;
using cocos2d::CCSize;
using testsupport::Rgba;

const Rgba kDirectorBlack{0, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};

// A green square of 10 x 10 at the node's origin; counts its updates.
class Square : public cocos2d::CCNode {
public:
    void draw() override
    {
        cocos2d::setDrawColor(0, 1, 0, 1);
        cocos2d::drawSolidRect(0, 0, 11, 11);
    }
    void update(float dt) override
    {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0;
};

class DirectorTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        director.init();
        view.setFrameSize(kWidth, kHeight);
    }
    void runSquareScene()
    {
        scene = cocos2d::CCScene::create();
        square = std::make_shared<Square>();
        square->setPosition(CCPoint(20, 30));
        scene->addChild(square);
        director.runScene(scene);
    }

    cocos2d::CCDisplayLinkDirector director;
    cocos2d::GLView& view = cocos2d::GLView::sharedView();
    cocos2d::CCScenePtr scene;
    std::shared_ptr<Square> square;
};

TEST_F(DirectorTest, StartsEmptyAndAttachesTheViewOnce)
{
    EXPECT_EQ(director.getWindowSize(), CCSize(0, 0));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    director.attachView(&view);
    EXPECT_EQ(director.getWindowSize(), CCSize(kWidth, kHeight));
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_TRUE);
    EXPECT_EQ(cocos2d::GLState::instance().blendSource, cocos2d::kGLSrcAlpha);

    // Attaching the same view again does not apply the GL defaults again.
    glDisable(GL_BLEND);
    director.attachView(&view);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);
}

TEST_F(DirectorTest, FrameDrawsTheSceneInWindowPixels)
{
    director.attachView(&view);
    runSquareScene();
    director.mainLoop(0.02f);
    EXPECT_EQ(square->updates, 1);
    EXPECT_FLOAT_EQ(square->lastDt, 0.02f);
    EXPECT_EQ(readPixel(25, 35), kGreen);
    EXPECT_EQ(readPixel(15, 35), kDirectorBlack);
    EXPECT_EQ(readPixel(25, 45), kDirectorBlack);
    EXPECT_EQ(cocos2d::GLState::instance().modelViewStack.size(), 1u);

    // The scene is the receiver of touches and of the keypad.
    const auto& handlers = cocos2d::CCTouchDispatcher::sharedDispatcher()->getHandlers();
    ASSERT_FALSE(handlers.empty());
    EXPECT_EQ(handlers.back()->getDelegate().get(), static_cast<cocos2d::CCTouchDelegate*>(scene.get()));
    EXPECT_EQ(handlers.back()->getPriority(), 0);
    EXPECT_FALSE(cocos2d::CCKeypadDispatcher::sharedDispatcher()->getHandlers().empty());
}

TEST_F(DirectorTest, PausedUpdatesButDrawsNothingStoppedDoesNothing)
{
    director.attachView(&view);
    runSquareScene();
    director.pause();
    EXPECT_TRUE(director.isPaused());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 0.25);
    director.mainLoop(0.05f);
    EXPECT_EQ(square->updates, 1);
    EXPECT_EQ(readPixel(25, 35), kDirectorBlack);

    director.resume();
    EXPECT_FALSE(director.isPaused());
    EXPECT_FLOAT_EQ(director.getFrameTime(), 0.0f);

    director.stopAnimation();
    director.setAnimationInterval(0.5);
    EXPECT_TRUE(director.isAnimationStopped());
    director.mainLoop(0.07f);
    EXPECT_EQ(square->updates, 1);
    EXPECT_FLOAT_EQ(director.getFrameTime(), 0.0f);
    EXPECT_EQ(readPixel(25, 35), kDirectorBlack);
    director.startAnimation();
    director.mainLoop(0.07f);
    EXPECT_EQ(readPixel(25, 35), kGreen);
}

TEST_F(DirectorTest, PauseTwiceKeepsTheFirstInterval)
{
    director.setAnimationInterval(1.0 / 30.0);
    director.pause();
    director.pause();
    director.resume();
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30.0);
    director.resume(); // not paused: nothing
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30.0);
}

TEST_F(DirectorTest, PauseEmptiesTheBitmapFontCache)
{
    testsupport::TempDir dir;
    const std::string root = cocos2d::getResourceRoot();
    cocos2d::setResourceRoot(dir.path());
    const std::string path = "pause.fnt";
    testsupport::writeFile(dir.file(path), "");
    const auto before = cocos2d::fontConfigurationForFile(path);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(cocos2d::fontConfigurationForFile(path), before);
    director.pause();
    const auto after = cocos2d::fontConfigurationForFile(path);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before); // parsed again; the old one lives on with its holder
    director.pause();         // already paused: nothing happens
    EXPECT_EQ(cocos2d::fontConfigurationForFile(path), after);
    director.resume();
    cocos2d::setResourceRoot(root);
}

TEST_F(DirectorTest, FrameRateOverWindowsOfMoreThanHalfASecond)
{
    director.attachView(&view);
    for (int i = 0; i < 4; ++i)
        director.mainLoop(0.125f);
    EXPECT_FLOAT_EQ(director.currentFrameRate(), 0.0f); // exactly 0.5 s: not yet
    director.mainLoop(0.125f);
    EXPECT_FLOAT_EQ(director.currentFrameRate(), 8.0f);
    // Counting starts again: four more frames change nothing.
    for (int i = 0; i < 4; ++i)
        director.mainLoop(0.125f);
    EXPECT_FLOAT_EQ(director.currentFrameRate(), 8.0f);
    // Without a running scene the frame still clears and counts.
    EXPECT_FALSE(director.runningScene());
}

TEST_F(DirectorTest, ConvertToGLByOrientation)
{
    director.setWindowSize(CCSize(1024, 768));
    struct Case { int orientation; CCPoint expected; CCSize window; };
    const Case cases[] = {
        {0, {10, 748}, {1024, 768}},
        {1, {1014, 20}, {1024, 768}},
        {2, {20, 10}, {768, 1024}},
        {3, {748, 1014}, {768, 1024}},
        {7, {0, 0}, {1024, 768}},
    };
    for (const auto& c : cases) {
        director.setOrientation(c.orientation);
        EXPECT_EQ(director.convertToGL(CCPoint(10, 20)), c.expected) << c.orientation;
        EXPECT_EQ(director.getWindowSize(), c.window) << c.orientation;
    }
}

TEST_F(DirectorTest, ProjectionMapsTheWindowToClipSpace)
{
    director.attachView(&view);
    const auto& p = cocos2d::GLState::instance().projection();
    EXPECT_FLOAT_EQ(p.m[0], 2.0f / kWidth);
    EXPECT_FLOAT_EQ(p.m[5], 2.0f / kHeight);
    EXPECT_FLOAT_EQ(p.m[10], -2.0f);
    EXPECT_FLOAT_EQ(p.m[12], -1.0f);
    EXPECT_FLOAT_EQ(p.m[13], -1.0f);
    EXPECT_FLOAT_EQ(p.m[14], -1.0f);
    EXPECT_EQ(cocos2d::GLState::instance().matrixMode, cocos2d::kGLModelView);
}

TEST_F(DirectorTest, ConfigurationReadsTheContext)
{
    auto c = cocos2d::CCConfiguration::sharedConfiguration();
    EXPECT_GT(c->getMaxTextureSize(), 0);
    EXPECT_TRUE(c->supportsNPOT()); // Mesa has non-power-of-two textures
    EXPECT_EQ(cocos2d::CCConfiguration::sharedConfiguration(), c);
}

} // namespace

#include "engine/CCVideoSprite.h"

namespace {

TEST_F(DirectorTest, VideoSpriteShowsNothingAndNeverChanges)
{
    director.attachView(&view);
    auto scene = cocos2d::CCScene::create();
    auto video = cocos2d::CCVideoSprite::create();
    ASSERT_TRUE(video);
    video->setPosition(CCPoint(40, 40));
    scene->addChild(video);
    director.runScene(scene);
    director.mainLoop(0.5f);
    EXPECT_FALSE(video->getTexture());
    EXPECT_EQ(video->getPosition(), CCPoint(40, 40));
    EXPECT_EQ(readPixel(40, 40), kDirectorBlack);
}

} // namespace
