#include "engine/CCNode.h"
#include "fight/scene/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

cocos2d::CCNodePtr node(float x, float y)
{
    auto n = cocos2d::CCNode::create();
    n->setPosition(cocos2d::CCPoint(x, y));
    return n;
}

struct CameraScene {
    Camera camera;
    cocos2d::CCNodePtr front = node(0, 0);
    cocos2d::CCNodePtr sky = node(7, 300);
    cocos2d::CCNodePtr bg1 = node(11, 250);
    cocos2d::CCNodePtr bg2 = node(13, 200);
    cocos2d::CCNodePtr floor = node(0, 20);
    cocos2d::CCNodePtr low = node(0, 0);
    cocos2d::CCNodePtr high = node(0, 0);

    explicit CameraScene(float floorHeight)
    {
        camera.frontLayer = front;
        camera.reset();
        floor->setContentSize(cocos2d::CCSize(500.0f, floorHeight));
        for (auto* slot : {&camera.sky, &camera.bg1, &camera.bg2, &camera.floor}) {
            cocos2d::CCNodePtr n = slot == &camera.sky ? sky : slot == &camera.bg1 ? bg1 : slot == &camera.bg2 ? bg2 : floor;
            *slot = n;
            camera.setInitPos(n, cocos2d::CCPoint(0, 0));
        }
        // The floor's position is y 20: "low" stands on it, "high" 100 above.
        camera.addObject(low, 530.0f, 20.0f);
        camera.addObject(high, 300.0f, 120.0f);
    }
};

} // namespace

// One row per yaw: every layer's and object's x afterwards and the floor's
// skew (floor 100 high).
TEST(CameraTest, YawMovesEveryLayerByItsShare)
{
    struct Row {
        float yaw;
        float front, bg1, bg2, sky, low, high, skew;
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 530.0f, 300.0f, 0.0f},
        {180.0f, 10.0f, 10.0f, -20.0f / 3.0f, -5.0f, 530.0f, 120.0f, -57.29578f * 1.8f},
        {-90.0f, -5.0f, -5.0f, 10.0f / 3.0f, 2.5f, 530.0f, 390.0f, 57.29578f * 0.9f},
    };
    for (const Row& row : rows) {
        CameraScene scene(100.0f);
        scene.camera.setYaw(row.yaw);
        SCOPED_TRACE(row.yaw);
        EXPECT_FLOAT_EQ(scene.camera.yaw, row.yaw);
        EXPECT_NEAR(scene.front->getPosition().x, row.front, 1e-4);
        EXPECT_NEAR(scene.bg1->getPosition().x, row.bg1, 1e-4);
        EXPECT_NEAR(scene.bg2->getPosition().x, row.bg2, 1e-4);
        EXPECT_NEAR(scene.sky->getPosition().x, row.sky, 1e-4);
        EXPECT_NEAR(scene.low->getPosition().x, row.low, 1e-3);
        EXPECT_NEAR(scene.high->getPosition().x, row.high, 1e-3);
        EXPECT_NEAR(scene.floor->getSkewX(), row.skew, 1e-3);
        // Only x moves.
        EXPECT_FLOAT_EQ(scene.bg1->getPosition().y, 250.0f);
        EXPECT_FLOAT_EQ(scene.sky->getPosition().y, 300.0f);
    }
}

TEST(CameraTest, FloorHeightAndScaleSetTheObjectShift)
{
    CameraScene scene(50.0f);
    scene.floor->setScaleY(2.0f);
    scene.camera.setYaw(100.0f);
    // h = 50 x 2: the object 100 above the floor moves by the full yaw.
    EXPECT_NEAR(scene.high->getPosition().x, 200.0f, 1e-3);
}

TEST(CameraTest, FloorWithoutHeightOrWithoutFloorShiftsNoObject)
{
    CameraScene flat(0.0f);
    flat.camera.setYaw(180.0f);
    EXPECT_FLOAT_EQ(flat.floor->getSkewX(), 0.0f);
    EXPECT_FLOAT_EQ(flat.high->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(flat.front->getPosition().x, 10.0f);

    CameraScene none(100.0f);
    none.camera.floor.reset();
    none.camera.setYaw(180.0f);
    EXPECT_FLOAT_EQ(none.high->getPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(none.bg1->getPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(none.sky->getPosition().x, -5.0f);
}

TEST(CameraTest, NaNYawIsIgnored)
{
    CameraScene scene(100.0f);
    scene.camera.setYaw(90.0f);
    scene.camera.setYaw(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(scene.camera.yaw, 90.0f);
    EXPECT_FALSE(std::isnan(scene.high->getPosition().x));
    EXPECT_NEAR(scene.front->getPosition().x, 5.0f, 1e-4);
}

TEST(CameraTest, InitialPositionsAreKeptOncePerNode)
{
    Camera camera;
    auto a = node(0, 0);
    auto b = node(0, 0);
    camera.setInitPos(a, cocos2d::CCPoint(1, 2));
    camera.setInitPos(a, cocos2d::CCPoint(3, 4));
    ASSERT_EQ(camera.initPositions.size(), 1u);
    EXPECT_FLOAT_EQ(camera.initPosOf(a.get()).x, 3.0f);
    camera.removeInitPos(b);
    camera.removeInitPos(nullptr);
    EXPECT_EQ(camera.initPositions.size(), 1u);
    camera.setInitPos(b, cocos2d::CCPoint(5, 6));
    camera.removeInitPos(a);
    ASSERT_EQ(camera.initPositions.size(), 1u);
    EXPECT_FLOAT_EQ(camera.initPosOf(b.get()).y, 6.0f);
    EXPECT_FLOAT_EQ(camera.initPosOf(a.get()).x, 0.0f);
}

TEST(CameraTest, ObjectAddedTwiceLandsOnTheSamePlaceAndResetForgetsAll)
{
    CameraScene scene(100.0f);
    scene.camera.addObject(scene.high, 300.0f, 120.0f);
    EXPECT_EQ(scene.camera.cameraObjects.size(), 3u);
    scene.camera.setYaw(50.0f);
    EXPECT_NEAR(scene.high->getPosition().x, 250.0f, 1e-3);
    scene.camera.reset();
    EXPECT_TRUE(scene.camera.cameraObjects.empty());
    EXPECT_TRUE(scene.camera.initPositions.empty());
    EXPECT_EQ(scene.camera.yaw, 0.0f);
    EXPECT_FALSE(scene.camera.floor.lock());
    EXPECT_TRUE(scene.camera.frontLayer.lock());
    // A reset moves nothing.
    EXPECT_NEAR(scene.high->getPosition().x, 250.0f, 1e-3);
}

TEST(CameraTest, ExpiredNodesAreSkipped)
{
    CameraScene scene(100.0f);
    {
        auto gone = node(0, 0);
        scene.camera.addObject(gone, 1.0f, 1.0f);
        scene.camera.removeInitPos(gone);
    }
    scene.camera.sky.reset();
    scene.camera.setYaw(18.0f);
    EXPECT_NEAR(scene.bg1->getPosition().x, 1.0f, 1e-4);
}
