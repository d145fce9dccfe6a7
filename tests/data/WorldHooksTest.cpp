#include "core/NamedColors.h"
#include "data/ClientColor.h"
#include "data/World.h"
#include "engine/CCNode.h"
#include "engine/GLView.h"

#include <gtest/gtest.h>

#include <cstdlib>

// World hands the floor what it reads of the game: the "clientColors" table
// for the named colours and the root layer for the screen record. The
// named colours merge once per process, and other tests of this program may
// have merged theirs: the colours are checked in a process of their own.
TEST(WorldHooks, ClientColorsAndTheRootLayerReachTheFloor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            core::Amf green = core::Amf::makeArray();
            green["color"] = core::Amf("#00FF00");
            AmfMap<ClientColor> colors;
            colors["worldLink"] = readClientColor(green);
            World::instance().setClientColors(std::move(colors));
            std::exit(getNamedColor("worldLink") == cocos2d::ccColor3B{0, 255, 0} ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    World& world = World::instance();

    auto root = cocos2d::CCNode::create();
    world.setRootLayer(root);
    auto& view = cocos2d::GLView::sharedView();
    view.backgroundVideo = cocos2d::CCNode::create();
    root->addChild(view.backgroundVideo);
    view.removeBackgroundVideo();
    EXPECT_TRUE(root->getChildren().empty());
    world.setRootLayer(nullptr);
}
