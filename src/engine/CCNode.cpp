#include "engine/CCNode.h"

#include "engine/FrameDigest.h"
#include "engine/GLState.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

CCNodePtr CCNode::create()
{
    return std::make_shared<CCNode>();
}

CCNode::~CCNode()
{
    clearChildren();
    pending_.clear();
}

void CCNode::clearChildren()
{
    for (auto& c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

void CCNode::onEvent(Evt, EventDispatcher*, const EventParams&) {}

void CCNode::updateTimeScale(float parentScale)
{
    const float combined = parentScale * timeScale_;
    if (combined == combinedTimeScale_)
        return;
    combinedTimeScale_ = combined;
    for (auto& c : children_)
        c->updateTimeScale(combinedTimeScale_);
}

void CCNode::setRotation(float degrees)
{
    if (rotation_ == degrees)
        return;
    rotation_ = degrees;
    markDirty();
}

void CCNode::setScale(float scale)
{
    if (scaleX_ == scale && scaleY_ == scale)
        return;
    scaleX_ = scaleY_ = scale;
    markDirty();
}

void CCNode::setScaleX(float scale)
{
    if (scaleX_ == scale)
        return;
    scaleX_ = scale;
    markDirty();
}

void CCNode::setScaleY(float scale)
{
    if (scaleY_ == scale)
        return;
    scaleY_ = scale;
    markDirty();
}

void CCNode::setPosition(const CCPoint& position)
{
    if (position_ == position)
        return;
    position_ = position;
    markDirty();
}

void CCNode::setSkewX(float degrees)
{
    if (skewX_ == degrees)
        return;
    skewX_ = degrees;
    markDirty();
}

void CCNode::setSkewY(float degrees)
{
    if (skewY_ == degrees)
        return;
    skewY_ = degrees;
    markDirty();
}

void CCNode::setVisible(bool visible)
{
    visible_ = visible;
}

void CCNode::setAnchorPoint(const CCPoint& point)
{
    if (anchorPoint_ == point)
        return;
    anchorPoint_ = point;
    anchorPointInPoints_ = CCPoint(contentSize_.width * point.x, contentSize_.height * point.y);
    markDirty();
}

void CCNode::setContentSize(const CCSize& size)
{
    if (contentSize_ == size)
        return;
    contentSize_ = size;
    anchorPointInPoints_ = CCPoint(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
    markDirty();
}

void CCNode::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignoreAnchorPointForPosition_ == ignore)
        return;
    ignoreAnchorPointForPosition_ = ignore;
    markDirty();
}

void CCNode::setZOrder(float z)
{
    if (zOrder_ == z)
        return;
    zOrder_ = z;
    if (parent_)
        parent_->reorderNeeded_ = true;
}

bool CCNode::addChild(const CCNodePtr& child, float z)
{
    if (!child || child->parent_)
        return false;
    // The order is the child's before it is placed by it: set afterwards it
    // would mark this node for a full re-sort at every addition.
    child->zOrder_ = z;
    if (locked_)
        pending_.push_back({child, true});
    else
        insertChildSorted(child, z);
    child->setZOrder(z);
    child->parent_ = this;
    child->updateTimeScale(combinedTimeScale_);
    return true;
}

void CCNode::insertChildSorted(const CCNodePtr& child, float z)
{
    child->parent_ = this;
    if (reorderNeeded_ && !locked_) {
        sortChildrenByZ();
        reorderNeeded_ = false;
    }
    if (children_.empty() || z >= children_.back()->zOrder_) {
        children_.push_back(child);
        return;
    }
    auto it = std::find_if(children_.begin(), children_.end(),
                           [z](const CCNodePtr& c) { return c->zOrder_ > z; });
    children_.insert(it, child);
}

void CCNode::sortChildrenByZ()
{
    std::stable_sort(children_.begin(), children_.end(),
                     [](const CCNodePtr& l, const CCNodePtr& r) { return l->zOrder_ < r->zOrder_; });
}

bool CCNode::removeChild(const CCNodePtr& child, bool deferred)
{
    if (!child)
        return false;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return false;
    child->parent_ = nullptr;
    if (deferred || locked_)
        pending_.push_back({child, false});
    else
        children_.erase(it);
    return true;
}

void CCNode::removeAllChildren()
{
    if (!locked_) {
        clearChildren();
        return;
    }
    for (auto& c : children_) {
        c->parent_ = nullptr;
        pending_.push_back({c, false});
    }
}

void CCNode::draw() {}

void CCNode::update(float) {}

void CCNode::setTimeScale(float scale)
{
    if (scale == timeScale_)
        return;
    timeScale_ = scale;
    updateTimeScale(parent_ ? parent_->combinedTimeScale_ : 1.0f);
}

void CCNode::updateTree(float dt)
{
    update(dt * timeScale_);

    locked_ = true;
    // Indexing, not iterators: nothing may change the list while locked, but
    // a child's update must not be able to invalidate the walk either.
    for (size_t i = 0; i < children_.size(); ++i) {
        CCNodePtr child = children_[i];
        child->updateTree(timeScale_ * dt);
    }
    locked_ = false;

    if (pending_.empty())
        return;
    std::vector<PendingChange> changes;
    changes.swap(pending_);
    for (auto& p : changes) {
        if (!p.child)
            continue;
        if (p.add) {
            insertChildSorted(p.child, p.child->zOrder_);
            continue;
        }
        // The child may have joined another parent since it was let go here;
        // that parent's claim stands.
        auto it = std::find(children_.begin(), children_.end(), p.child);
        if (it == children_.end())
            continue;
        if (p.child->parent_ == this)
            p.child->parent_ = nullptr;
        children_.erase(it);
    }
    // Changes requested while applying these wait for the next pass.
}

void CCNode::pushNodeMatrix()
{
    pushMatrix();
    if (matrixDirty_) {
        const CCTransform& t = nodeToParentTransform();
        matrix_ = Mat4::identity();
        matrix_.m[0] = t.a;
        matrix_.m[1] = t.b;
        matrix_.m[4] = t.c;
        matrix_.m[5] = t.d;
        matrix_.m[12] = t.tx;
        matrix_.m[13] = t.ty;
        matrixDirty_ = false;
    }
    multMatrix(matrix_);
}

void CCNode::visit()
{
    if (!visible_)
        return;
    framedigest::noteVisit(*this);
    pushNodeMatrix();

    if (reorderNeeded_ && !locked_) {
        sortChildrenByZ();
        reorderNeeded_ = false;
    }
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0.0f; ++i) {
        CCNodePtr child = children_[i];
        child->visit();
    }
    draw();
    for (; i < children_.size(); ++i) {
        CCNodePtr child = children_[i];
        child->visit();
    }
    popMatrix();
}

const CCTransform& CCNode::nodeToParentTransform()
{
    if (!transformDirty_)
        return transform_;
    CCTransform t = transformIdentity;
    auto translate = [&t](float vx, float vy) {
        t.tx += t.a * vx + t.c * vy;
        t.ty += t.b * vx + t.d * vy;
    };
    const bool anchorNonZero = anchorPointInPoints_ != CCPointZero;
    if (!ignoreAnchorPointForPosition_ && anchorNonZero)
        translate(anchorPointInPoints_.x, anchorPointInPoints_.y);
    if (position_ != CCPointZero)
        translate(position_.x, position_.y);
    if (rotation_ != 0.0f) {
        const float theta = -rotation_ * 0.017453292f;
        const float C = std::cos(theta);
        const float S = std::sin(theta);
        const CCTransform o = t;
        t.a = C * o.a + S * o.c;
        t.b = C * o.b + S * o.d;
        t.c = C * o.c - S * o.a;
        t.d = C * o.d - S * o.b;
    }
    if (skewX_ != 0.0f || skewY_ != 0.0f) {
        const float X = std::tan(skewX_ * 0.017453292f);
        const float Y = std::tan(skewY_ * 0.017453292f);
        const CCTransform o = t;
        t.a = o.a + Y * o.c;
        t.b = o.b + Y * o.d;
        t.c = o.c + X * o.a;
        t.d = o.d + X * o.b;
    }
    if (scaleX_ != 1.0f || scaleY_ != 1.0f) {
        t.a *= scaleX_;
        t.b *= scaleX_;
        t.c *= scaleY_;
        t.d *= scaleY_;
    }
    if (anchorNonZero)
        translate(-anchorPointInPoints_.x, -anchorPointInPoints_.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

CCTransform CCNode::nodeToWorldTransform()
{
    CCTransform t = nodeToParentTransform();
    for (CCNode* p = parent_; p; p = p->parent_)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& point)
{
    return nodeToWorldTransform().apply(point);
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& point)
{
    return nodeToWorldTransform().invert().apply(point);
}

CCRectangle CCNode::boundingBox()
{
    const CCTransform& t = nodeToParentTransform();
    const CCPoint corners[4] = {
        t.apply(CCPoint(0, 0)),
        t.apply(CCPoint(contentSize_.width, 0)),
        t.apply(CCPoint(0, contentSize_.height)),
        t.apply(CCPoint(contentSize_.width, contentSize_.height)),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return CCRectangle(minX, minY, maxX - minX, maxY - minY);
}

} // namespace cocos2d
