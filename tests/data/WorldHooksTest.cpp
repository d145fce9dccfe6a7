#include "core/NamedColors.h"
#include "data/ClientColor.h"
#include "data/World.h"
#include "engine/CCNode.h"
#include "engine/GLView.h"

#include <gtest/gtest.h>

// World hands the floor what it reads of the game: the "clientColors" table
// for the named colours and the root layer for the screen record. The
// named colours merge once per process; no other test of this program asks
// for one.
TEST(WorldHooks, ClientColorsAndTheRootLayerReachTheFloor)
{
    World& world = World::instance();
    core::Amf green = core::Amf::makeArray();
    green["color"] = core::Amf("#00FF00");
    AmfMap<ClientColor> colors;
    colors["worldLink"] = readClientColor(green);
    world.setClientColors(std::move(colors));
    EXPECT_EQ(getNamedColor("worldLink"), (cocos2d::ccColor3B{0, 255, 0}));
    world.setClientColors({});

    auto root = cocos2d::CCNode::create();
    world.setRootLayer(root);
    auto& view = cocos2d::GLView::sharedView();
    view.backgroundVideo = cocos2d::CCNode::create();
    root->addChild(view.backgroundVideo);
    view.removeBackgroundVideo();
    EXPECT_TRUE(root->getChildren().empty());
    world.setRootLayer(nullptr);
}
