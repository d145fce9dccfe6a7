#include "engine/CCLayer.h"
#include "engine/CCNode.h"
#include "engine/GLState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using cocos2d::CCNode;
using cocos2d::CCNodePtr;
using cocos2d::CCPoint;
using cocos2d::CCSize;

// A node that notes its draws and updates, and can run a hook in update.
class Probe : public CCNode {
public:
    Probe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    static std::shared_ptr<Probe> make(const std::string& name, std::vector<std::string>* log)
    {
        return std::make_shared<Probe>(name, log);
    }
    void draw() override { log_->push_back(name_); }
    void update(float dt) override
    {
        lastDt = dt;
        if (onUpdate)
            onUpdate();
    }

    float lastDt = -1.0f;
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

std::vector<std::string> drawOrder(const CCNodePtr& root, std::vector<std::string>& log)
{
    log.clear();
    root->visit();
    return log;
}

TEST(Node, ChildrenDrawInZOrderWithArrivalOrderForTies)
{
    std::vector<std::string> log;
    auto root = Probe::make("root", &log);
    auto a = Probe::make("a", &log), b = Probe::make("b", &log), c = Probe::make("c", &log);
    EXPECT_TRUE(root->addChild(a, 1));
    EXPECT_TRUE(root->addChild(b, 1));
    EXPECT_TRUE(root->addChild(c, 0));
    EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"root", "c", "a", "b"}));

    // A child moved below zero is drawn before its parent from the next visit.
    b->setZOrder(-1);
    EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"b", "root", "c", "a"}));

    // Invisible subtrees are skipped; the matrix stack is balanced.
    a->addChild(Probe::make("a1", &log));
    a->setVisible(false);
    EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"b", "root", "c"}));
    EXPECT_EQ(cocos2d::GLState::instance().modelViewStack.size(), 1u);
}

TEST(Node, AddAndRemoveRefusals)
{
    std::vector<std::string> log;
    auto p = CCNode::create(), q = CCNode::create(), child = CCNode::create();
    EXPECT_FALSE(p->addChild(nullptr));
    EXPECT_TRUE(p->addChild(child));
    EXPECT_FALSE(q->addChild(child)); // has a parent
    EXPECT_EQ(child->getParent(), p.get());
    EXPECT_FALSE(q->removeChild(child));
    EXPECT_FALSE(p->removeChild(nullptr));
    EXPECT_TRUE(p->removeChild(child));
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(q->addChild(child));

    // A parent that goes away lets its children go.
    {
        auto temp = CCNode::create();
        auto kid = CCNode::create();
        temp->addChild(kid);
        temp.reset();
        EXPECT_EQ(kid->getParent(), nullptr);
    }
}

TEST(Node, ChangesDuringUpdatePassWaitForItsEnd)
{
    std::vector<std::string> log;
    auto root = Probe::make("root", &log);
    auto a = Probe::make("a", &log);
    auto b = Probe::make("b", &log);
    auto late = Probe::make("late", &log);
    root->addChild(a);
    root->addChild(b);

    bool removeResult = true;
    a->onUpdate = [&] {
        EXPECT_TRUE(root->addChild(late, 5));
        // Its addition is pending: it is not a child yet.
        removeResult = root->removeChild(late);
        EXPECT_TRUE(root->removeChild(b)); // deferred, b still updated this pass
        EXPECT_EQ(root->getChildren().size(), 2u);
    };
    root->updateTree(0.1f);
    EXPECT_FALSE(removeResult);
    EXPECT_FLOAT_EQ(b->lastDt, 0.1f);
    ASSERT_EQ(root->getChildren().size(), 2u);
    EXPECT_EQ(root->getChildren()[0], a);
    EXPECT_EQ(root->getChildren()[1], late);
    EXPECT_EQ(late->getParent(), root.get());
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST(Node, DeferredRemovalOutsideAPassWaitsForTheNextUpdate)
{
    std::vector<std::string> log;
    auto root = Probe::make("root", &log);
    auto a = Probe::make("a", &log);
    root->addChild(a);
    EXPECT_TRUE(root->removeChild(a, true));
    EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"root", "a"}));
    root->updateTree(0.0f);
    EXPECT_EQ(drawOrder(root, log), (std::vector<std::string>{"root"}));
}

TEST(Node, DeferredRemovalDoesNotUndoALaterAdoption)
{
    auto first = CCNode::create(), second = CCNode::create(), child = CCNode::create();
    first->addChild(child);
    first->removeChild(child, true);
    ASSERT_TRUE(second->addChild(child));
    first->updateTree(0.0f);
    EXPECT_TRUE(first->getChildren().empty());
    EXPECT_EQ(child->getParent(), second.get());
}

TEST(Node, TimeScalesMultiplyDownTheTree)
{
    std::vector<std::string> log;
    auto top = Probe::make("top", &log);
    auto mid = Probe::make("mid", &log);
    auto leaf = Probe::make("leaf", &log);
    top->addChild(mid);
    mid->addChild(leaf);
    top->setTimeScale(2.0f);
    EXPECT_FLOAT_EQ(mid->getCombinedTimeScale(), 2.0f);
    mid->setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(mid->getCombinedTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(leaf->getCombinedTimeScale(), 1.0f);

    // mid receives (dt × 2 from top) × 0.5; leaf the same again × its own 1.
    top->updateTree(0.1f);
    EXPECT_FLOAT_EQ(top->lastDt, 0.2f);
    EXPECT_FLOAT_EQ(mid->lastDt, 0.1f);
    EXPECT_FLOAT_EQ(leaf->lastDt, 0.1f);

    // Directly: a node of scale 0.5 under a parent of combined scale 2.
    auto p = Probe::make("p", &log);
    p->setTimeScale(2.0f);
    auto n = Probe::make("n", &log);
    auto kid = Probe::make("kid", &log);
    n->addChild(kid);
    p->addChild(n);
    n->setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(n->getCombinedTimeScale(), 1.0f);
    n->updateTree(0.1f);
    EXPECT_FLOAT_EQ(n->lastDt, 0.05f);
    EXPECT_FLOAT_EQ(kid->lastDt, 0.05f);
}

TEST(Node, AnchorPointFollowsContentSize)
{
    auto n = CCNode::create();
    n->setContentSize(CCSize(100, 40));
    n->setAnchorPoint(CCPoint(0.5f, 0.5f));
    EXPECT_EQ(n->getAnchorPointInPoints(), CCPoint(50, 20));
    n->setContentSize(CCSize(10, 10));
    EXPECT_EQ(n->getAnchorPointInPoints(), CCPoint(5, 5));
}

TEST(Node, TransformsPlaceAnchorAndCorner)
{
    struct Case {
        bool anchorAtPosition;
        float rotation, scale;
        CCPoint local, expected;
    };
    const Case cases[] = {
        {false, 0, 1, {0, 0}, {10, 10}},    // lower-left corner at the position
        {true, 0, 1, {0, 0}, {-40, -10}},   // anchor at the position
        {true, 0, 2, {50, 20}, {10, 10}},   // the anchor stays put under scale
        {true, 0, 2, {0, 0}, {-90, -30}},
        {true, 90, 1, {100, 20}, {10, -40}}, // positive rotation turns clockwise
        {false, 90, 1, {50, 20}, {60, 30}},  // turning about the anchor
    };
    for (const auto& c : cases) {
        auto n = CCNode::create();
        n->setIgnoreAnchorPointForPosition(c.anchorAtPosition);
        n->setContentSize(CCSize(100, 40));
        n->setAnchorPoint(CCPoint(0.5f, 0.5f));
        n->setPosition(CCPoint(10, 10));
        n->setRotation(c.rotation);
        n->setScale(c.scale);
        const CCPoint w = n->convertToWorldSpace(c.local);
        EXPECT_NEAR(w.x, c.expected.x, 1e-3) << c.anchorAtPosition << " " << c.rotation << " " << c.scale;
        EXPECT_NEAR(w.y, c.expected.y, 1e-3) << c.anchorAtPosition << " " << c.rotation << " " << c.scale;
        const CCPoint back = n->convertToNodeSpace(w);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
}

TEST(Node, WorldSpaceGoesThroughEveryAncestor)
{
    auto top = CCNode::create();
    auto mid = CCNode::create();
    auto leaf = CCNode::create();
    top->addChild(mid);
    mid->addChild(leaf);
    top->setPosition(CCPoint(100, 0));
    mid->setScale(2);
    leaf->setPosition(CCPoint(5, 5));
    EXPECT_EQ(leaf->convertToWorldSpace(CCPoint(1, 1)), CCPoint(112, 12));
    EXPECT_EQ(leaf->convertToNodeSpace(CCPoint(112, 12)), CCPoint(1, 1));

    // Skew: x sheared by tan(45°) × y.
    auto s = CCNode::create();
    s->setSkewX(45);
    const CCPoint p = s->convertToWorldSpace(CCPoint(0, 10));
    EXPECT_NEAR(p.x, 10.0f, 1e-4);
    EXPECT_NEAR(p.y, 10.0f, 1e-4);

    // A zero scale on the way makes the way back non-finite, not a crash.
    mid->setScale(0);
    EXPECT_FALSE(std::isfinite(leaf->convertToNodeSpace(CCPoint(1, 1)).x));
}

TEST(Node, BoundingBoxHoldsTheTransformedCorners)
{
    auto n = CCNode::create();
    n->setContentSize(CCSize(100, 40));
    n->setPosition(CCPoint(10, 20));
    EXPECT_EQ(n->boundingBox(), cocos2d::CCRectangle(10, 20, 100, 40));
    n->setRotation(90);
    const auto r = n->boundingBox();
    EXPECT_NEAR(r.origin.x, 10, 1e-4);
    EXPECT_NEAR(r.origin.y, -80, 1e-4);
    EXPECT_NEAR(r.size.width, 40, 1e-4);
    EXPECT_NEAR(r.size.height, 100, 1e-4);
}

TEST(Node, LayersPlaceTheirCornerAtThePosition)
{
    auto layer = cocos2d::CCLayer::create();
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->touchBegan(nullptr));
}

} // namespace
