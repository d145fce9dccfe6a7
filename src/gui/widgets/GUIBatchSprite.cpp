#include "gui/widgets/GUIBatchSprite.h"

#include "app/GuiScale.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureAtlas.h"

#include <cmath>

GUIBatchSpritePtr GUIBatchSprite::create(const std::string& name, int32_t mode)
{
    auto sprite = std::make_shared<GUIBatchSprite>();
    sprite->updateLook();
    sprite->setScale(2.0f * getGuiScale());
    sprite->setImage(name, mode);
    sprite->init_construct();
    return sprite;
}

GUIBatchSprite::GUIBatchSprite() = default;
GUIBatchSprite::~GUIBatchSprite() = default;

void GUIBatchSprite::setImage(const std::string& name, int32_t mode)
{
    if (batch_) {
        removeChild(batch_);
        batch_.reset();
    }
    auto cache = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    auto place = [this](const cocos2d::CCSpritePtr& s, float x, float y, float sx, float sy) {
        s->setAnchorPoint(cocos2d::CCPoint(0.0f, 0.0f));
        s->setPosition(cocos2d::CCPoint(x, y));
        if (sx != 1.0f)
            s->setScaleX(sx);
        if (sy != 1.0f)
            s->setScaleY(sy);
        batch_->insertQuadFromSprite(s, -1);
    };
    if (mode == kThreePieces) {
        const std::string base = name.substr(0, name.find('.'));
        auto top = cache->spriteFrameByName(base + "_top.png");
        if (top) {
            auto topSprite = cocos2d::CCSprite::createWithSpriteFrame(top);
            batch_ = cocos2d::CCSpriteBatchNode::createWithTexture(top->getTexture(), 3);
            addChild(batch_, 1.0f);
            batch_->setContentSize(topSprite->getContentSize());
            place(topSprite, 0.0f, 0.0f, 1.0f, 1.0f);
            for (const char* side : {"_left.png", "_right.png"})
                if (auto piece = cache->spriteFrameByName(base + side))
                    if (piece->getTexture() == top->getTexture())
                        place(cocos2d::CCSprite::createWithSpriteFrame(piece), 0.0f, 0.0f, 1.0f, 1.0f);
        }
    } else if (auto frame = cache->spriteFrameByName(name)) {
        batch_ = cocos2d::CCSpriteBatchNode::createWithTexture(frame->getTexture(), 4);
        addChild(batch_, 1.0f);
        auto first = cocos2d::CCSprite::createWithSpriteFrame(frame);
        const float w = float(int32_t(first->getContentSize().width));
        const float h = float(int32_t(first->getContentSize().height));
        batch_->setContentSize(cocos2d::CCSize((mode & 1) ? 2.0f * w : w, (mode & 2) ? 2.0f * h : h));
        place(first, 0.0f, 0.0f, 1.0f, 1.0f);
        if (mode & 1)
            place(cocos2d::CCSprite::createWithSpriteFrame(frame), 2.0f * w, 0.0f, -1.0f, 1.0f);
        if (mode & 2)
            place(cocos2d::CCSprite::createWithSpriteFrame(frame), 0.0f, 2.0f * h, 1.0f, -1.0f);
        if (mode == 3)
            place(cocos2d::CCSprite::createWithSpriteFrame(frame), 2.0f * w, 2.0f * h, -1.0f, -1.0f);
    }
    updateSprite();
    updateLook();
}

void GUIBatchSprite::updateSprite()
{
    if (!batch_)
        return;
    const cocos2d::CCSize content = batch_->getContentSize();
    setSize(int32_t(std::fabs(scaleX_) * content.width), int32_t(std::fabs(scaleY_) * content.height));
    batch_->setScaleX(scaleX_);
    batch_->setScaleY(scaleY_);
    batch_->setRotation(rotation_);
    batch_->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    batch_->setPosition(cocos2d::CCPoint(float(width_ / 2), float(height_ / 2)));
}

void GUIBatchSprite::updateLook()
{
    if (!batch_)
        return;
    batch_->setBlendFunc(blend_);
    if (auto atlas = batch_->getTextureAtlas())
        atlas->setColor(cocos2d::ccColor4B{color_.r, color_.g, color_.b, opacity_}, false);
}

void GUIBatchSprite::setOpacity(uint8_t opacity)
{
    GUIWidget::setOpacity(opacity);
    updateLook();
}

void GUIBatchSprite::setColor(const cocos2d::ccColor3B& color)
{
    GUIWidget::setColor(color);
    updateLook();
}

void GUIBatchSprite::setRotation(float degrees)
{
    rotation_ = degrees;
    updateSprite();
}

void GUIBatchSprite::setBlendFunc(uint32_t source, uint32_t destination)
{
    blend_.src = source;
    blend_.dst = destination;
    updateLook();
}

void GUIBatchSprite::setScaleX(float scale)
{
    scaleX_ = scale;
    updateSprite();
}

void GUIBatchSprite::setScaleY(float scale)
{
    scaleY_ = scale;
    updateSprite();
}

void GUIBatchSprite::setScale(float scale)
{
    scaleX_ = scale;
    scaleY_ = scale;
    updateSprite();
}
