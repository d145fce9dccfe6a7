#pragma once

#include "core/EventListener.h"
#include "engine/CCPoint.h"
#include "engine/CCRectangle.h"
#include "engine/CCSize.h"
#include "engine/CCTransform.h"
#include "engine/Mat4.h"

#include <memory>
#include <vector>

namespace cocos2d {

class CCNode;
using CCNodePtr = std::shared_ptr<CCNode>;

// The element of the scene graph. A node owns its children (kept in
// ascending z order, equal z in order of arrival) and is drawn with its
// local transform applied on the model-view stack. Always held by shared
// pointer; the parent pointer of a child is plain and cleared by the parent.
class CCNode : public EventListener, public std::enable_shared_from_this<CCNode> {
public:
    static CCNodePtr create();

    CCNode() = default;
    ~CCNode() override;
    CCNode(const CCNode&) = delete;
    CCNode& operator=(const CCNode&) = delete;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    virtual void updateTimeScale(float parentScale);
    virtual float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    virtual float getScale() const { return scaleX_; }
    virtual void setScale(float scale);
    virtual float getScaleX() const { return scaleX_; }
    virtual void setScaleX(float scale);
    virtual float getScaleY() const { return scaleY_; }
    virtual void setScaleY(float scale);
    virtual const CCPoint& getPosition() const { return position_; }
    virtual void setPosition(const CCPoint& position);
    virtual float getSkewX() const { return skewX_; }
    virtual void setSkewX(float degrees);
    virtual float getSkewY() const { return skewY_; }
    virtual void setSkewY(float degrees);
    virtual bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    virtual const CCPoint& getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(const CCPoint& point);
    virtual const CCPoint& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    virtual const CCSize& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const CCSize& size);
    virtual bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual void setZOrder(float z);
    // Refused for an empty pointer or a child that has a parent. While this
    // node's children are being updated the child joins at the end of the pass.
    virtual bool addChild(const CCNodePtr& child, float z = 0.0f);
    // False when the node is not a child. A deferred removal (or one made
    // while the children are being updated) takes effect at the end of the
    // next update pass.
    virtual bool removeChild(const CCNodePtr& child, bool deferred = false);
    virtual void removeAllChildren();
    virtual void draw();
    virtual void visit();
    virtual CCRectangle boundingBox();
    virtual void update(float dt);
    virtual void setTimeScale(float scale);

    // Update traversal: this node's update, then the children's, with the
    // frame time scaled by the own time scale on the way down.
    void updateTree(float dt);

    const CCTransform& nodeToParentTransform();
    CCPoint convertToWorldSpace(const CCPoint& point);
    CCPoint convertToNodeSpace(const CCPoint& point);

    CCNode* getParent() const { return parent_; }
    float getZOrder() const { return zOrder_; }
    float getTimeScale() const { return timeScale_; }
    float getCombinedTimeScale() const { return combinedTimeScale_; }
    const std::vector<CCNodePtr>& getChildren() const { return children_; }
    bool isLocked() const { return locked_; }
    // A free integer for lookups by the code that builds the tree.
    int32_t getTag() const { return tag_; }
    void setTag(int32_t tag) { tag_ = tag; }

protected:
    // Pushes the model-view matrix and applies this node's transform to it,
    // rebuilding the cached matrix when the transform changed.
    void pushNodeMatrix();
    void insertChildSorted(const CCNodePtr& child, float z);
    void sortChildrenByZ();
    void markDirty() { transformDirty_ = true; matrixDirty_ = true; }
    // The world transform: the local one followed by every ancestor's.
    CCTransform nodeToWorldTransform();

    struct PendingChange {
        CCNodePtr child;
        bool add;
    };

    float timeScale_ = 1.0f;
    float combinedTimeScale_ = 1.0f;
    std::vector<CCNodePtr> children_;
    std::vector<PendingChange> pending_;
    CCTransform transform_;
    float zOrder_ = 0.0f;
    bool transformDirty_ = true;
    bool locked_ = false;
    CCNode* parent_ = nullptr;
    bool reorderNeeded_ = false;
    Mat4 matrix_ = Mat4::identity();
    bool matrixDirty_ = true;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    CCPoint position_;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    bool visible_ = true;
    CCPoint anchorPoint_;
    CCPoint anchorPointInPoints_;
    CCSize contentSize_;
    bool ignoreAnchorPointForPosition_ = true;
    int32_t tag_ = 0;

private:
    void clearChildren();
};

} // namespace cocos2d
