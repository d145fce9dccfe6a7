#pragma once

#include "engine/CCPoint.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace cocos2d {
class CCNode;
}

// The arena's look of a view swinging sideways around the fighters: one
// value, the yaw, skews the floor, slides the background layers by
// different amounts and shifts every object standing on the floor in
// proportion to its height above the floor's base. Nothing is moved but x
// positions and the floor's skew.
class Camera {
public:
    struct InitPos {
        std::shared_ptr<cocos2d::CCNode> node;
        cocos2d::CCPoint position;
    };

    Camera() = default;
    virtual ~Camera();

    // Empties the objects and initial positions, forgets the four sprites,
    // yaw 0; the front layer stays. Nothing is moved.
    void reset();
    void removeInitPos(const std::shared_ptr<cocos2d::CCNode>& node);
    // Replaces the node's initial position, or appends one.
    void setInitPos(const std::shared_ptr<cocos2d::CCNode>& node, const cocos2d::CCPoint& position);
    void addObject(const std::shared_ptr<cocos2d::CCNode>& node, float x, float y);
    // A NaN yaw is ignored; a floor of no height skews nothing and shifts no
    // object.
    void setYaw(float value);
    // The node's initial position; (0, 0) when it has none.
    cocos2d::CCPoint initPosOf(const cocos2d::CCNode* node) const;

    std::weak_ptr<cocos2d::CCNode> frontLayer;
    std::weak_ptr<cocos2d::CCNode> sky;
    std::weak_ptr<cocos2d::CCNode> bg1;
    std::weak_ptr<cocos2d::CCNode> bg2;
    std::weak_ptr<cocos2d::CCNode> floor;
    std::vector<std::shared_ptr<InitPos>> initPositions;
    std::vector<std::weak_ptr<cocos2d::CCNode>> cameraObjects;
    float yaw = 0.0f;

private:
    void reindex();
    // Node -> index in initPositions, so a yaw over many objects stays linear.
    std::unordered_map<const cocos2d::CCNode*, size_t> index;
};
