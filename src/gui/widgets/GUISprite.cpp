#include "gui/widgets/GUISprite.h"

#include "app/GuiScale.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTexture2D.h"
#include "resources/TextureUtils.h"

#include <cmath>

uint8_t darkenedChannel(uint8_t c) { return uint8_t(int(c) * 2 / 3); }

GUISpritePtr GUISprite::create(const std::string& path)
{
    auto sprite = std::make_shared<GUISprite>();
    sprite->init_construct();
    sprite->setImage(path, false);
    return sprite;
}

GUISpritePtr GUISprite::createWithTexture(const std::shared_ptr<cocos2d::CCTexture2D>& texture)
{
    auto sprite = std::make_shared<GUISprite>();
    sprite->init_construct();
    sprite->setTexture(texture, false);
    return sprite;
}

GUISprite::GUISprite()
{
    updateLook();
    opacity_ = 255;
    setScale(2.0f * getGuiScale());
}

GUISprite::~GUISprite() = default;

void GUISprite::removeInner()
{
    if (inner_) {
        removeChild(inner_);
        inner_.reset();
    }
}

void GUISprite::showInner(const cocos2d::CCSpritePtr& sprite)
{
    removeInner();
    inner_ = sprite;
    if (inner_)
        addChild(inner_, 1.0f);
}

void GUISprite::reportImageSet(bool success)
{
    EventParams params;
    params["success"] = success;
    dispatchEvent(Evt::SpriteImageSet, params);
}

bool GUISprite::setImage(const std::string& path, bool quiet)
{
    bool success = true;
    if (path.empty()) {
        removeInner();
    } else if (auto frame = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(path)) {
        showInner(cocos2d::CCSprite::createWithSpriteFrame(frame));
    } else if (auto texture = findCachedTexture(path)) {
        showInner(cocos2d::CCSprite::createWithTexture(texture));
    } else {
        success = false;
        if (!quiet)
            removeInner();
    }
    updateSprite();
    updateLook();
    if (!path.empty() && (success || !quiet))
        reportImageSet(success);
    return success;
}

bool GUISprite::setTexture(const std::shared_ptr<cocos2d::CCTexture2D>& texture, bool quiet)
{
    showInner(texture ? cocos2d::CCSprite::createWithTexture(texture) : nullptr);
    updateSprite();
    updateLook();
    if (!quiet)
        reportImageSet(texture != nullptr);
    return inner_ != nullptr;
}

void GUISprite::updateSprite()
{
    if (!inner_)
        return;
    const cocos2d::CCSize content = inner_->getContentSize();
    setSize(int32_t(std::fabs(scaleX_) * content.width), int32_t(std::fabs(scaleY_) * content.height));
    inner_->setScaleX(scaleX_);
    inner_->setScaleY(scaleY_);
    if (inner_->isFlipX() != flipX_ || inner_->isFlipY() != flipY_) {
        inner_->setFlipX(flipX_);
        inner_->setFlipY(flipY_);
        inner_->setTextureRect(inner_->getTextureRect(), inner_->isTextureRectRotated(), content);
    }
    inner_->setRotation(rotation_);
    inner_->setAnchorPoint(cocos2d::CCPoint(0.5f, 0.5f));
    inner_->setPosition(cocos2d::CCPoint(float(width_ / 2), float(height_ / 2)));
}

void GUISprite::updateLook()
{
    if (!inner_)
        return;
    cocos2d::ccColor3B c = color_;
    if (buttonLook_ && (isPressed() || isHovered() || darkened_))
        c = cocos2d::ccColor3B{darkenedChannel(c.r), darkenedChannel(c.g), darkenedChannel(c.b)};
    if (buttonLook_ && !isTouchEnabled()) {
        inner_->setShaderName("blackandwhite");
    } else {
        inner_->setShaderName(shaderName_);
        if (!shaderName_.empty())
            inner_->uniforms() = uniforms_;
    }
    inner_->setColor(c);
    inner_->setOpacity(opacity_);
    inner_->setBlendFunc(blend_);
}

void GUISprite::clientUpdate(float dt)
{
    if (pulsing_ && inner_) {
        pulsePhase_ += dt;
        if (pulsePhase_ > float(M_PI))
            pulsePhase_ -= float(M_PI);
        const float f = std::fabs(std::cos(2.0f * pulsePhase_)) * 0.5f + 0.5f;
        inner_->setOpacity(uint8_t(f * float(opacity_)));
    }
    GUIWidget::clientUpdate(dt);
}

void GUISprite::setOpacity(uint8_t opacity)
{
    GUIWidget::setOpacity(opacity);
    updateLook();
}

void GUISprite::setColor(const cocos2d::ccColor3B& color)
{
    GUIWidget::setColor(color);
    updateLook();
}

void GUISprite::setTouchEnabled(bool enabled)
{
    GUIWidget::setTouchEnabled(enabled);
    updateLook();
}

void GUISprite::setPressed(bool pressed)
{
    GUIWidget::setPressed(pressed);
    updateLook();
}

void GUISprite::setHovered(bool hovered)
{
    GUIWidget::setHovered(hovered);
    updateLook();
}

void GUISprite::setRotation(float degrees)
{
    rotation_ = degrees;
    updateSprite();
}

void GUISprite::setBlendFunc(uint32_t source, uint32_t destination)
{
    blend_.src = source;
    blend_.dst = destination;
    updateLook();
}

void GUISprite::setScaleX(float scale)
{
    scaleX_ = scale;
    updateSprite();
}

void GUISprite::setScaleY(float scale)
{
    scaleY_ = scale;
    updateSprite();
}

void GUISprite::setScale(float scale)
{
    scaleX_ = scale;
    scaleY_ = scale;
    updateSprite();
}

void GUISprite::setFlipX(bool flip)
{
    flipX_ = flip;
    if (inner_ && inner_->isFlipX() != flip) {
        inner_->setFlipX(flip);
        inner_->setTextureRect(inner_->getTextureRect(), inner_->isTextureRectRotated(), inner_->getContentSize());
    }
}

void GUISprite::setFlipY(bool flip)
{
    flipY_ = flip;
    if (inner_ && inner_->isFlipY() != flip) {
        inner_->setFlipY(flip);
        inner_->setTextureRect(inner_->getTextureRect(), inner_->isTextureRectRotated(), inner_->getContentSize());
    }
}

void GUISprite::setShaderUniform(const std::string& name, float value)
{
    cocos2d::ShaderUniform u;
    u.name = name;
    u.kind = 0;
    u.values[0] = value;
    uniforms_[name] = u;
    updateLook();
}

void GUISprite::setShaderUniform(const std::string& name, float a, float b)
{
    cocos2d::ShaderUniform u;
    u.name = name;
    u.kind = 1;
    u.values[0] = a;
    u.values[1] = b;
    uniforms_[name] = u;
    updateLook();
}
