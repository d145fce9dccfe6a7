#include "resources/AlphaTestNode.h"

#include "engine/CCImage.h"
#include "engine/CCRenderTexture.h"
#include "engine/CCTexture2D.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace alphatestnode_detail {

int32_t gridSide(int32_t value)
{
    return std::min(value, AlphaTestNode::kMaxGridSide);
}

// The corners of the node's content and of all its descendants', each moved
// by the world position of its node (rotation and scale are not applied;
// the world y is negated).
void collectContentPoints(cocos2d::CCNode& node, std::vector<cocos2d::CCPoint>& points)
{
    cocos2d::CCTransform world = node.nodeToParentTransform();
    for (cocos2d::CCNode* p = node.getParent(); p; p = p->getParent())
        world = world.concat(p->nodeToParentTransform());
    const cocos2d::CCSize& size = node.getContentSize();
    const float X = world.tx;
    const float Y = world.ty;
    const cocos2d::CCPoint corners[4] = {{0.0f, 0.0f}, {size.width, 0.0f}, {size.width, size.height},
                                         {0.0f, size.height}};
    for (const auto& c : corners)
        points.emplace_back(c.x + X, c.y - Y);
    for (const auto& child : node.getChildren())
        collectContentPoints(*child, points);
}

} // namespace alphatestnode_detail

std::shared_ptr<AlphaTestNode> AlphaTestNode::create(int32_t gridWidth, int32_t gridHeight)
{
    return std::make_shared<AlphaTestNode>(gridWidth, gridHeight);
}

AlphaTestNode::AlphaTestNode(int32_t gridWidth, int32_t gridHeight)
{
    // Negative sides are treated as the zero the callers meant.
    if (gridWidth > 0 && gridHeight > 0) {
        gridWidth_ = alphatestnode_detail::gridSide(gridWidth);
        gridHeight_ = alphatestnode_detail::gridSide(gridHeight);
    }
    mask_.assign(size_t(gridWidth_) * size_t(gridHeight_), false);
    setContentSize(cocos2d::CCSize(1.0f, 1.0f));
}

bool AlphaTestNode::addChild(const cocos2d::CCNodePtr& child, float z)
{
    if (!child)
        return false;
    const cocos2d::CCSize& size = child->getContentSize();
    if (size.width * size.height == 0.0f)
        child->setContentSize(cocos2d::CCSize(1.0f, 1.0f));
    const bool added = CCNode::addChild(child, z);
    rebuildMask();
    return added;
}

bool AlphaTestNode::removeChild(const cocos2d::CCNodePtr& child, bool deferred)
{
    if (!child)
        return false;
    const bool removed = CCNode::removeChild(child, deferred);
    if (!getChildren().empty())
        rebuildMask();
    return removed;
}

void AlphaTestNode::rebuildMask()
{
    // Held while the node is moved out of its parent and back.
    const std::shared_ptr<cocos2d::CCNode> self = weak_from_this().lock();
    if (!self)
        return;

    std::vector<cocos2d::CCPoint> points;
    alphatestnode_detail::collectContentPoints(*this, points);
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    contentBounds_ = cocos2d::CCRectangle(minX, minY, maxX - minX, maxY - minY);

    std::vector<bool> mask(size_t(gridWidth_) * size_t(gridHeight_), false);
    // An empty or unbounded box cannot be scaled onto the grid.
    const float boxWidth = contentBounds_.size.width;
    const float boxHeight = contentBounds_.size.height;
    if (!(boxWidth > 0.0f) || !(boxHeight > 0.0f) || !std::isfinite(boxWidth) || !std::isfinite(boxHeight)) {
        mask_ = std::move(mask);
        return;
    }

    const float rotation = getRotation();
    const cocos2d::CCPoint position = getPosition();
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    const cocos2d::CCPoint anchor = getAnchorPoint();
    cocos2d::CCNode* parent = getParent();

    setRotation(0.0f);
    setScaleX(float(gridWidth_) / boxWidth);
    setScaleY(float(gridHeight_) / boxHeight);
    if (parent)
        parent->removeChild(self, false);
    auto container = cocos2d::CCNode::create();
    container->setContentSize(cocos2d::CCSize(float(gridWidth_), float(gridHeight_)));
    container->addChild(self, 0.0f);

    const std::shared_ptr<cocos2d::CCImage> image = renderImage();

    setRotation(rotation);
    setPosition(position);
    setScaleX(scaleX);
    setScaleY(scaleY);
    setAnchorPoint(anchor);
    container->removeChild(self, false);
    if (parent)
        parent->addChild(self, 0.0f);

    if (image && image->getData()) {
        // Cells outside an image of another size stay clear.
        const int32_t rows = std::min(gridHeight_, int32_t(image->getHeight()));
        const int32_t columns = std::min(gridWidth_, int32_t(image->getWidth()));
        const int32_t stride = image->getWidth() * 4;
        const uint8_t* pixels = image->getData();
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t column = 0; column < columns; ++column)
                mask[size_t(row) * size_t(gridWidth_) + size_t(column)] =
                    pixels[size_t(row) * size_t(stride) + size_t(column) * 4 + 3] != 0;
    }
    mask_ = std::move(mask);
}

std::shared_ptr<cocos2d::CCImage> AlphaTestNode::renderImage()
{
    auto target = cocos2d::CCRenderTexture::create();
    if (!target->initWithSize("ALPHAMASK", gridWidth_, gridHeight_, false))
        return nullptr;

    // Transparent black; the GL clear colour is left as it was.
    target->clear();
    target->begin();
    // The container's only child is this node.
    const cocos2d::CCPoint position = getPosition();
    setPosition(cocos2d::CCPoint(-position.x, position.y));
    setScaleY(-getScaleY());
    visit();
    setPosition(position);
    setScaleY(-getScaleY());
    target->end();

    const cocos2d::CCTexture2DPtr& texture = target->getTexture();
    const cocos2d::CCSize& content = texture ? texture->getContentSize() : cocos2d::CCSize();
    const int32_t width = int32_t(content.width);
    const int32_t height = int32_t(content.height);
    if (width <= 0 || height <= 0 || width > kMaxGridSide || height > kMaxGridSide)
        return nullptr;

    std::vector<uint8_t> readBack(size_t(width) * size_t(height) * 4);
    GLint savedFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->getFramebuffer());
    GLint savedAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &savedAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());
    glPixelStorei(GL_PACK_ALIGNMENT, savedAlignment);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(savedFramebuffer));

    const size_t rowBytes = size_t(width) * 4;
    std::unique_ptr<uint8_t[]> flipped(new uint8_t[rowBytes * size_t(height)]);
    for (int32_t i = 0; i < height; ++i)
        std::copy_n(&readBack[size_t(height - 1 - i) * rowBytes], rowBytes, &flipped[size_t(i) * rowBytes]);
    auto image = std::make_shared<cocos2d::CCImage>();
    image->setPixels(int16_t(width), int16_t(height), 8, true, std::move(flipped));
    return image;
}

bool AlphaTestNode::hitTest(float x, float y) const
{
    const cocos2d::CCNode* parent = getParent();
    if (!parent)
        return false;
    const double px = (double(x) - contentBounds_.origin.x) / parent->getScaleX() / contentBounds_.size.width *
                      gridWidth_;
    const double py = (double(-y) - contentBounds_.origin.y) / parent->getScaleY() / contentBounds_.size.height *
                      gridHeight_;
    // A zero scale or an empty box gives no number, not a cell.
    if (!std::isfinite(px) || !std::isfinite(py) || px <= -1.0 || py <= -1.0 || px >= double(gridWidth_) ||
        py >= double(gridHeight_))
        return false;
    const int32_t cx = int32_t(px);
    const int32_t cy = int32_t(py);
    if (cx < 0 || cy <= 0)
        return false;
    return mask_[size_t(gridHeight_ - cy) * size_t(gridWidth_) + size_t(cx)];
}
