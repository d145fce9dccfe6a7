#include "app/AppDelegate.h"
#include "app/LocalSettings.h"
#include "app/MainLayer.h"
#include "app/UserScale.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "core/Updater.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/GLState.h"
#include "engine/GLView.h"
#include "media/MP_Device_WRAP.h"
#include "media/MP_Manager.h"
#include "platform/MagicParticles.h"
#include "platform/WritableFolder.h"
#include "support/GLContextFixture.h"
#include "support/TestSupport.h"

#include <memory>
#include <vector>

namespace {

struct Recorder : EventListener {
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override
    {
        codes.push_back(int(code));
        if (code == Evt::Update)
            lastTime = getAnyValue<float>(params, "time", -1.0f);
    }
    std::vector<int> codes;
    float lastTime = -1.0f;
};

class AppDelegateTest : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        dir = std::make_unique<testsupport::TempDir>();
        platform::setWritableFolderOverride(dir->path());
        cocos2d::GLView::sharedView().setFrameSize(kWidth, kHeight);
        // The launch attaches the view afresh, so that the director takes
        // this frame size whatever window size an earlier test left.
        cocos2d::CCDirector::sharedDirector()->attachView(nullptr);
    }
    void TearDown() override
    {
        platform::setWritableFolderOverride("");
        GLContextFixture::TearDown();
    }
    std::unique_ptr<testsupport::TempDir> dir;
};

TEST_F(AppDelegateTest, LaunchWiresDirectorRootLayerAndScale)
{
    LocalSettings::setScreenScale(120);
    AppDelegate app;
    ASSERT_TRUE(app.prepare());
    ASSERT_TRUE(app.launch());
    app.enterForeground();

    EXPECT_EQ(LocalSettings::getScreenScale(), 100);
    EXPECT_FLOAT_EQ(userScale, 1.0f);
    auto director = cocos2d::CCDirector::sharedDirector();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), double(1.0f / 30.0f));
    EXPECT_FALSE(director->isAnimationStopped());
    auto layer = std::dynamic_pointer_cast<MainLayer>(director->runningScene());
    ASSERT_TRUE(layer);
    EXPECT_EQ(World::instance().rootLayer(), director->runningScene());
    EXPECT_EQ(layer->getContentSize(), cocos2d::CCSize(kWidth, kHeight));
    for (const char* name : {"texture", "texturecolor", "fill", "fillcolor", "outline_mask", "areamorok",
                             "areaflashlight", "blackandwhite", "ghostoutline"})
        EXPECT_EQ(cocos2d::GLState::instance().shaders.count(name), 1u) << name;
    const auto& magic = platform::magicConfiguration();
    EXPECT_EQ(magic.axis, 4);
    EXPECT_TRUE(magic.renderStateFilter[0] && magic.renderStateFilter[4] && !magic.renderStateFilter[1]);
    // The particle device spans the root layer; the manager is set up.
    ASSERT_TRUE(MP_Device_WRAP::current());
    EXPECT_EQ(MP_Device_WRAP::current()->viewWidth(), int32_t(kWidth));
    EXPECT_EQ(MP_Manager::current(), &MP_Manager::instance());
    EXPECT_EQ(MP_Manager::instance().atlasScaleStep, 0.1f);
    EXPECT_EQ(MP_Manager::instance().positionMode, 2);

    // Background and back again restores the launch's interval.
    app.enterBackground();
    EXPECT_TRUE(director->isPaused());
    EXPECT_TRUE(director->isAnimationStopped());
    app.enterForeground();
    EXPECT_FALSE(director->isPaused());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), double(1.0f / 30.0f));

    // The root layer runs World's frame with the frame time of the tree.
    Recorder rec;
    Updater::instance()->addListener(Evt::Update, &rec);
    director->mainLoop(0.04f);
    EXPECT_FLOAT_EQ(rec.lastTime, 0.04f);

    // Touches reach World, which announces them on Model at once, an empty
    // set included.
    Recorder touches;
    for (Evt c : {Evt::TouchesBegan, Evt::Touches, Evt::TouchesEnded, Evt::BackKey})
        Model::instance()->addListener(c, &touches);
    cocos2d::CCTouchSet set{cocos2d::CCTouch::create(cocos2d::CCPoint(5, 10))};
    layer->touchesBegan(set);
    layer->touchesMoved(set);
    layer->touchesEnded(set);
    layer->touchesEnded(cocos2d::CCTouchSet{});
    layer->backKeyPressed();
    EXPECT_EQ(touches.codes, (std::vector<int>{349, 350, 351, 351, 4}));
    EXPECT_EQ(World::instance().lastTouchLocation(), cocos2d::CCPoint(5, kHeight - 10));
}

TEST(ScreenScaleSetting, FirstStartWritesTheClampedDefault)
{
    testsupport::TempDir dir;
    platform::setWritableFolderOverride(dir.path());
    const float saved = userScale;
    userScale = 0.75f;
    const int s = clampScreenScale(LocalSettings::getScreenScale());
    EXPECT_EQ(s, 75);
    LocalSettings::setScreenScale(s);
    EXPECT_EQ(LocalSettings::getScreenScale(), 75);
    userScale = saved;
    platform::setWritableFolderOverride("");
}

} // namespace
