#include "fight/scene/Camera.h"

#include "engine/CCNode.h"

#include <cmath>

Camera::~Camera() = default;

void Camera::reset()
{
    cameraObjects.clear();
    initPositions.clear();
    index.clear();
    sky.reset();
    bg1.reset();
    bg2.reset();
    floor.reset();
    yaw = 0.0f;
}

void Camera::reindex()
{
    index.clear();
    for (size_t i = 0; i < initPositions.size(); ++i)
        index.emplace(initPositions[i]->node.get(), i);
}

void Camera::removeInitPos(const std::shared_ptr<cocos2d::CCNode>& node)
{
    if (!node)
        return;
    const auto it = index.find(node.get());
    if (it == index.end())
        return;
    initPositions.erase(initPositions.begin() + std::ptrdiff_t(it->second));
    reindex();
}

void Camera::setInitPos(const std::shared_ptr<cocos2d::CCNode>& node, const cocos2d::CCPoint& position)
{
    if (!node)
        return;
    const auto it = index.find(node.get());
    if (it != index.end()) {
        initPositions[it->second]->position = position;
        return;
    }
    auto record = std::make_shared<InitPos>();
    record->node = node;
    record->position = position;
    index.emplace(node.get(), initPositions.size());
    initPositions.push_back(std::move(record));
}

void Camera::addObject(const std::shared_ptr<cocos2d::CCNode>& node, float x, float y)
{
    if (!node)
        return;
    cameraObjects.push_back(node);
    setInitPos(node, cocos2d::CCPoint(x, y));
}

cocos2d::CCPoint Camera::initPosOf(const cocos2d::CCNode* node) const
{
    const auto it = index.find(node);
    return it == index.end() ? cocos2d::CCPoint() : initPositions[it->second]->position;
}

void Camera::setYaw(float value)
{
    if (std::isnan(value))
        return;
    yaw = value;
    const std::shared_ptr<cocos2d::CCNode> floorNode = floor.lock();
    float height = 0.0f;
    if (floorNode) {
        height = floorNode->getContentSize().height * floorNode->getScaleY();
        floorNode->setSkewX(height != 0.0f ? -57.29578f * yaw / height : 0.0f);
    }
    const float shift = yaw / 18.0f;
    if (const auto layer = frontLayer.lock())
        layer->setPosition(cocos2d::CCPoint(shift, layer->getPosition().y));
    if (floorNode && height != 0.0f) {
        const float floorY = floorNode->getPosition().y;
        for (const auto& weak : cameraObjects) {
            const auto node = weak.lock();
            if (!node)
                continue;
            const cocos2d::CCPoint init = initPosOf(node.get());
            node->setPosition(cocos2d::CCPoint(init.x - yaw * (init.y - floorY) / height, node->getPosition().y));
        }
    }
    auto slide = [this](const std::weak_ptr<cocos2d::CCNode>& weak, float dx) {
        if (const auto node = weak.lock())
            node->setPosition(cocos2d::CCPoint(initPosOf(node.get()).x + dx, node->getPosition().y));
    };
    slide(bg1, shift);
    slide(bg2, -2.0f * shift / 3.0f);
    slide(sky, -shift / 2.0f);
}
