#include "core/EventListener.h"
#include "core/Model.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/GLView.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace world_input_test {

struct TouchCounter : EventListener {
    int count = 0;
    size_t lastSize = 99;
    void onEvent(Evt, EventDispatcher*, const EventParams& p) override
    {
        ++count;
        lastSize = getAnyValue<cocos2d::CCTouchSet>(p, "touches", cocos2d::CCTouchSet{cocos2d::CCTouchPtr()}).size();
    }
};

TEST(WorldInput, PointerPositionFollowsTheOrientationAndEmptySetsAreStillAnnounced)
{
    auto director = cocos2d::CCDirector::sharedDirector();
    const int32_t savedOrientation = director->getOrientation();
    cocos2d::GLView* view = director->getView();
    const float savedScale = view ? view->contentScale : 1.0f;
    const cocos2d::CCSize savedWindow = director->getWindowSize();
    if (view)
        view->contentScale = 1.0f;
    director->setWindowSize(cocos2d::CCSize(1000, 800));
    struct Case {
        int32_t orientation;
        cocos2d::CCPoint expected;
    } cases[] = {
        {0, {100, 750}}, {1, {900, 50}}, {2, {50, 100}}, {3, {750, 900}}, {7, {0, 0}},
    };
    World& world = World::instance();
    for (const Case& c : cases) {
        director->setOrientation(c.orientation);
        world.onTouchesBegan({cocos2d::CCTouch::create(cocos2d::CCPoint(100, 50))});
        EXPECT_EQ(world.lastTouchLocation(), c.expected) << "orientation " << c.orientation;
    }
    director->setOrientation(0);
    world.onMouseMoved(cocos2d::CCTouch::create(cocos2d::CCPoint(10, 20)));
    EXPECT_EQ(world.lastTouchLocation(), cocos2d::CCPoint(10, 780));
    // The wheel and an empty set leave the position alone; the set is still
    // announced.
    TouchCounter counter;
    Model::instance()->addListener(Evt::TouchesEnded, &counter);
    world.onMouseWheel(cocos2d::CCTouch::create(cocos2d::CCPoint(500, 500)));
    world.onTouchesEnded({});
    EXPECT_EQ(world.lastTouchLocation(), cocos2d::CCPoint(10, 780));
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.lastSize, 0u);
    counter.unsubscribeAll();
    director->setOrientation(savedOrientation);
    director->setWindowSize(savedWindow);
    if (view)
        view->contentScale = savedScale;
}

} // namespace world_input_test
