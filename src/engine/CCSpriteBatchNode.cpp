#include "engine/CCSpriteBatchNode.h"

#include "engine/CCSprite.h"
#include "engine/GLState.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace cocos2d {

namespace batch_detail {

const float kDegToRad = 0.017453292f;

// Applies the skew of a node to (a, b, c, d) the way the batch places quads.
void skew(CCTransform& t, float skewX, float skewY)
{
    const float p = std::tan(skewY * kDegToRad);
    const float q = std::tan(skewX * kDegToRad);
    const CCTransform o = t;
    t.a = o.a + p * o.c;
    t.b = o.b + p * o.d;
    t.c = q * o.a + o.c;
    t.d = q * o.b + o.d;
}

void moveByAnchor(CCTransform& t, const CCPoint& anchor)
{
    t.tx -= anchor.x * t.a + anchor.y * t.c;
    t.ty -= anchor.x * t.b + anchor.y * t.d;
}

} // namespace batch_detail

CCSpriteBatchNodePtr CCSpriteBatchNode::createWithTexture(const CCTexture2DPtr& texture, uint32_t capacity)
{
    auto batch = std::make_shared<CCSpriteBatchNode>();
    batch->initWithTexture(capacity, texture);
    return batch;
}

CCSpriteBatchNode::CCSpriteBatchNode() : alive_(std::make_shared<int>(0)) {}

CCSpriteBatchNode::~CCSpriteBatchNode() { atlas_.reset(); }

bool CCSpriteBatchNode::initWithTexture(uint32_t capacity, const CCTexture2DPtr& texture)
{
    blendFunc_ = ccBlendFunc();
    atlas_ = CCTextureAtlas::createWithTexture(texture, capacity);
    if (!atlas_)
        return false;
    updateBlendFunc();
    return true;
}

void CCSpriteBatchNode::updateBlendFunc()
{
    const CCTexture2DPtr texture = atlas_ ? atlas_->getTexture() : nullptr;
    blendFunc_.src = texture && texture->hasPremultipliedAlpha() ? 1u : 0x0302u;
    blendFunc_.dst = 0x0303u;
}

CCTexture2DPtr CCSpriteBatchNode::getTexture() const { return atlas_ ? atlas_->getTexture() : nullptr; }

void CCSpriteBatchNode::setTexture(const CCTexture2DPtr& texture)
{
    if (!atlas_)
        return;
    atlas_->setTexture(texture);
    updateBlendFunc();
}

void CCSpriteBatchNode::insertQuadFromSprite(const std::shared_ptr<CCSprite>& sprite, int32_t index)
{
    if (!sprite || !atlas_)
        return;
    uint32_t i = index < 0 ? atlas_->getTotalQuads() : uint32_t(index);
    // Quads are contiguous: an index past the ones in use appends.
    if (i > atlas_->getTotalQuads())
        i = atlas_->getTotalQuads();
    while (i >= atlas_->getCapacity() || atlas_->getTotalQuads() == atlas_->getCapacity()) {
        const uint32_t capacity = atlas_->getCapacity();
        const uint32_t grown = std::min<uint32_t>((capacity * 4 + 4) / 3, CCTextureAtlas::kMaxQuads);
        // At the atlas's limit, or out of memory: the sprite is not inserted.
        if (grown == capacity || !atlas_->resizeCapacity(grown))
            return;
    }
    if (sprite->getBatchNode() != this) {
        sprite->batchNode_ = this;
        sprite->batchAlive_ = alive_;
        sprite->deleteVertexBuffer();
    }
    sprite->atlasIndex_ = i;
    atlas_->insertQuad(sprite->quad_, i);
    sprite->dirty_ = true;
    updateQuadFromSprite(*sprite);
}

void CCSpriteBatchNode::updateQuadFromSprite(CCSprite& sprite)
{
    namespace bd = batch_detail;
    CCTransform m = transformIdentity;
    bool hidden = !sprite.isVisible();
    CCNode* parent = sprite.getParent();
    if (!hidden && (parent == nullptr || parent == this)) {
        const float r = -sprite.getRotation() * bd::kDegToRad;
        // Unrotated sprites (nearly all of them) skip the trigonometry.
        const float cr = r == 0.0f ? 1.0f : std::cos(r), sr = r == 0.0f ? 0.0f : std::sin(r);
        m.a = cr * sprite.getScaleX();
        m.b = sr * sprite.getScaleX();
        m.c = -sr * sprite.getScaleY();
        m.d = cr * sprite.getScaleY();
        m.tx = sprite.getPosition().x;
        m.ty = sprite.getPosition().y;
        if (sprite.getSkewX() != 0.0f || sprite.getSkewY() != 0.0f)
            bd::skew(m, sprite.getSkewX(), sprite.getSkewY());
        bd::moveByAnchor(m, sprite.getAnchorPointInPoints());
    } else if (!hidden) {
        uint32_t bits = CCSprite::kHonorAll;
        for (CCNode* node = &sprite; node && node != this; node = node->getParent()) {
            auto* asSprite = dynamic_cast<CCSprite*>(node);
            if (asSprite && !asSprite->isVisible()) {
                hidden = true;
                break;
            }
            CCTransform n = transformIdentity;
            if (bits & CCSprite::kHonorTranslate) {
                n.tx = node->getPosition().x;
                n.ty = node->getPosition().y;
            }
            if (bits & CCSprite::kHonorRotate) {
                const float r = -node->getRotation() * bd::kDegToRad;
                n.a = std::cos(r);
                n.b = std::sin(r);
                n.c = -std::sin(r);
                n.d = std::cos(r);
            }
            if (bits & CCSprite::kHonorSkew)
                bd::skew(n, node->getSkewX(), node->getSkewY());
            if (bits & CCSprite::kHonorScale) {
                n.a *= node->getScaleX();
                n.b *= node->getScaleX();
                n.c *= node->getScaleY();
                n.d *= node->getScaleY();
            }
            bd::moveByAnchor(n, node->getAnchorPointInPoints());
            const CCTransform o = m;
            m.a = o.a * n.a + o.b * n.c;
            m.b = o.a * n.b + o.b * n.d;
            m.c = o.c * n.a + o.d * n.c;
            m.d = o.c * n.b + o.d * n.d;
            m.tx = o.tx * n.a + o.ty * n.c + n.tx;
            m.ty = o.tx * n.b + o.ty * n.d + n.ty;
            if (asSprite)
                bits = asSprite->getParentTransformBits();
        }
    }

    ccQuad& q = sprite.quad_;
    if (hidden) {
        q.bl.x = q.bl.y = q.br.x = q.br.y = q.tl.x = q.tl.y = q.tr.x = q.tr.y = 0.0f;
    } else {
        const float x1 = sprite.getOffsetPosition().x, y1 = sprite.getOffsetPosition().y;
        const float x2 = x1 + sprite.getTextureRect().size.width, y2 = y1 + sprite.getTextureRect().size.height;
        auto place = [&m](ccQuadVertex& v, float x, float y) {
            v.x = m.a * x + m.c * y + m.tx;
            v.y = m.b * x + m.d * y + m.ty;
        };
        place(q.bl, x1, y1);
        place(q.br, x2, y1);
        place(q.tl, x1, y2);
        place(q.tr, x2, y2);
    }
    if (sprite.atlasIndex_ != CCSprite::kNoAtlasIndex && atlas_) {
        atlas_->updateQuad(q, sprite.atlasIndex_);
        sprite.dirty_ = false;
    }
}

void CCSpriteBatchNode::removeAllChildren()
{
    CCNode::removeAllChildren();
    if (atlas_)
        atlas_->removeAllQuads();
}

void CCSpriteBatchNode::draw()
{
    if (!atlas_ || atlas_->getTotalQuads() == 0)
        return;
    setBlendFunction(int32_t(blendFunc_.src), int32_t(blendFunc_.dst));
    atlas_->drawQuads();
    glEnable(GL_BLEND);
    setBlendFunction(kGLSrcAlpha, kGLOneMinusSrcAlpha);
}

void CCSpriteBatchNode::visit()
{
    if (!visible_)
        return;
    pushNodeMatrix();
    draw();
    popMatrix();
}

} // namespace cocos2d
