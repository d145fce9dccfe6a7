#include "gui/widgets/GUISurfaceSprite.h"

#include "engine/CCRenderTexture.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "gui/core/GUIFrame.h"

#include <algorithm>

GUISurfaceSpritePtr GUISurfaceSprite::create(bool stencil)
{
    auto sprite = std::make_shared<GUISurfaceSprite>(stencil);
    sprite->init_construct();
    return sprite;
}

GUISurfaceSprite::GUISurfaceSprite(bool stencil) : stencil_(stencil) {}

GUISurfaceSprite::~GUISurfaceSprite() = default;

void GUISurfaceSprite::render(GUIWidget* widget, cocos2d::CCRectangle& rect)
{
    if (!widget) {
        renderTexture_.reset();
        return;
    }
    rect = widget->getContentBounds(true);
    if (rect.size.width <= 0.0f || rect.size.height <= 0.0f) {
        renderTexture_.reset();
        return;
    }
    const int32_t w = int32_t(rect.size.width), h = int32_t(rect.size.height);
    if (!renderTexture_ || !renderTexture_->getTexture() ||
        int32_t(renderTexture_->getTexture()->getContentSize().width) != w ||
        int32_t(renderTexture_->getTexture()->getContentSize().height) != h) {
        renderTexture_ = cocos2d::CCRenderTexture::create();
        if (!renderTexture_->initWithSize("GUISurfaceSprite", w, h, stencil_)) {
            renderTexture_.reset();
            return;
        }
    }
    renderWidgetToTexture(widget, renderTexture_.get(), rect);
    setTexture(renderTexture_->getTexture(), false);
    const cocos2d::CCSize size = renderTexture_->getTexture()->getContentSize();
    rect.size.width = std::max(rect.size.width, size.width);
    rect.size.height = std::max(rect.size.height, size.height);
}

std::shared_ptr<cocos2d::CCTexture2D> composeWidgetsIntoSprite(GUIWidget* base, GUISprite* overlay,
                                                               const cocos2d::ccBlendFunc& blend)
{
    if (!base || !overlay || base->getWidth() <= 0 || base->getHeight() <= 0)
        return nullptr;
    struct Saved {
        int32_t x, y, align;
        bool visible;
        uint8_t opacity;
    };
    const Saved b{base->getX(), base->getY(), base->getAlign(), base->isVisible(), base->getOpacity()};
    const Saved o{overlay->getX(), overlay->getY(), overlay->getAlign(), overlay->isVisible(), overlay->getOpacity()};
    const cocos2d::ccBlendFunc overlayBlend = overlay->getBlendFunc();
    const cocos2d::ccColor3B overlayColor = overlay->getColor();

    auto texture = cocos2d::CCRenderTexture::create();
    if (!texture->initWithSize("MERGESPRITES", base->getWidth(), base->getHeight(), false))
        return nullptr;
    texture->clear();
    const int32_t cx = base->getWidth() / 2, cy = base->getHeight() / 2;
    const int32_t centred = WidgetAlign::CenterX | WidgetAlign::CenterY;
    base->setVisible(true);
    base->setOpacity(255);
    base->setPosition(cx, cy, centred);
    overlay->setVisible(true);
    overlay->setOpacity(255);
    overlay->setPosition(cx, cy, centred);
    overlay->setBlendFunc(blend.src, blend.dst);
    overlay->setColor(cocos2d::ccColor3B{255, 255, 255});
    texture->begin();
    base->visit();
    overlay->visit();
    texture->end();

    base->setPosition(b.x, b.y, b.align);
    base->setVisible(b.visible);
    base->setOpacity(b.opacity);
    overlay->setPosition(o.x, o.y, o.align);
    overlay->setVisible(o.visible);
    overlay->setOpacity(o.opacity);
    overlay->setBlendFunc(overlayBlend.src, overlayBlend.dst);
    overlay->setColor(overlayColor);
    return texture->getSprite() ? texture->getSprite()->getTexture() : texture->getTexture();
}
