#include "app/FrameTiming.h"
#include "app/RunApplication.h"
#include "app/ShellState.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "support/GLContextFixture.h"

#include <SDL.h>

#include <vector>

namespace {

struct Hover : cocos2d::CCTouchDelegate {
    void mouseMoved(const cocos2d::CCTouchPtr& t) override { positions.push_back(t->position); }
    std::vector<cocos2d::CCPoint> positions;
};

struct Keys : EventListener {
    void onEvent(Evt code, EventDispatcher*, const EventParams&) override { codes.push_back(int(code)); }
    std::vector<int> codes;
};

class FrameLoop : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        hover = std::make_shared<Hover>();
        cocos2d::CCTouchDispatcher::sharedDispatcher()->addStandardDelegate(hover, 0);
        ShellState::lastMousePosition = {-1, -1};
        ShellState::running = true;
    }
    void TearDown() override
    {
        cocos2d::CCTouchDispatcher::sharedDispatcher()->removeDelegate(hover);
        ShellState::running = false;
        GLContextFixture::TearDown();
    }
    std::shared_ptr<Hover> hover;
};

TEST_F(FrameLoop, HoverOnlyAfterTheFirstMouseEvent)
{
    FrameTiming timing;
    timing.collect(20);
    runFrame(timing);
    EXPECT_TRUE(hover->positions.empty());
    ShellState::lastMousePosition = {7, 9};
    timing.collect(40);
    runFrame(timing);
    ASSERT_EQ(hover->positions.size(), 1u);
    EXPECT_EQ(hover->positions[0], cocos2d::CCPoint(7, 9));
}

TEST_F(FrameLoop, TheDirectorStepsWithTheCollectedTime)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    director->startAnimation();
    FrameTiming timing;
    timing.collect(0);
    ASSERT_TRUE(timing.collect(250)); // a stall
    runFrame(timing);
    EXPECT_FLOAT_EQ(director->getFrameTime(), 0.25f);
    EXPECT_DOUBLE_EQ(timing.accumulated(), 0.0);
}

TEST_F(FrameLoop, QuitEndsTheLoopAfterTheWholeFrame)
{
    Keys keys;
    Model::instance()->addListener(Evt::KeyDown, &keys);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    key.key.keysym.sym = 'a';
    ShellState::pushPendingEvent(quit);
    ShellState::pushPendingEvent(key);
    FrameTiming timing;
    timing.collect(20);
    runFrame(timing);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_FALSE(ShellState::running);
    EXPECT_EQ(keys.codes, (std::vector<int>{3})); // translated in the same frame
    EXPECT_EQ(ShellState::pendingEventCount(), 0u);
}

TEST_F(FrameLoop, CursorStaysWhenNobodyAsks)
{
    ShellState::currentCursor = 1;
    ShellState::wantedCursor = 1;
    FrameTiming timing;
    timing.collect(20);
    runFrame(timing); // nobody asks during this frame
    EXPECT_EQ(ShellState::currentCursor, 1);
    EXPECT_EQ(ShellState::wantedCursor, 1);
}

} // namespace
