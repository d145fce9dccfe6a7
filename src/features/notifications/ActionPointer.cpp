#include "features/notifications/ActionPointer.h"

#include "gui/widgets/GUISprite.h"

#include <cmath>

ActionPointerPtr ActionPointer::create(int32_t direction, float scale)
{
    auto pointer = std::make_shared<ActionPointer>();
    pointer->direction_ = direction;
    pointer->setTouchTransparent(false);
    const char* path = direction == 1 || direction == 3   ? "static/data/gui/follow/actionRight.png"
                       : direction == 2 || direction == 4 ? "static/data/gui/follow/actionBottom.png"
                                                          : "";
    pointer->arrow_ = GUISprite::create(path);
    pointer->arrow_->setScale(scale);
    pointer->setSize(pointer->arrow_->getWidth(), pointer->arrow_->getHeight());
    pointer->addWidget(pointer->arrow_, 0, 0.0f);

    pointer->icon_ = GUISprite::create("");
    pointer->icon_->setScale(scale);
    pointer->arrow_->addChild(pointer->icon_, 2.0f);

    const int32_t w = pointer->arrow_->getWidth();
    const int32_t h = pointer->arrow_->getHeight();
    switch (direction) {
    case 1:
        pointer->icon_->setPosition(int32_t(4 * scale), h / 2, WidgetAlign::Left | WidgetAlign::CenterY);
        break;
    case 2:
        pointer->icon_->setPosition(w / 2, int32_t(float(h / 2) + 5 * scale), WidgetAlign::CenterX | WidgetAlign::CenterY);
        break;
    case 3:
        pointer->arrow_->setFlipX(true);
        pointer->icon_->setPosition(int32_t(float(w) - 4 * scale), h / 2, WidgetAlign::Right | WidgetAlign::CenterY);
        break;
    case 4:
        pointer->arrow_->setFlipY(true);
        pointer->icon_->setPosition(w / 2, int32_t(float(h / 2) - 5 * scale), WidgetAlign::CenterX | WidgetAlign::CenterY);
        break;
    default: break;
    }
    pointer->init_construct();
    return pointer;
}

ActionPointer::ActionPointer() = default;

ActionPointer::~ActionPointer()
{
    icon_.reset();
    arrow_.reset();
}

void ActionPointer::clientUpdate(float dt)
{
    if (animated && arrow_ && isVisible() && !isHidden()) {
        phase_ += speed_ * dt;
        if (phase_ > 360.0f)
            phase_ -= 360.0f;
        const float s = std::sin(phase_ * 0.017453292f);
        if (direction_ == 1 || direction_ == 3)
            arrow_->setPosition(int32_t(std::trunc(amplitude_ * s) - amplitude_), 0,
                                WidgetAlign::Left | WidgetAlign::Bottom);
        else if (direction_ == 2 || direction_ == 4)
            arrow_->setPosition(0, int32_t(std::trunc(amplitude_ + amplitude_ * s)),
                                WidgetAlign::Left | WidgetAlign::Bottom);
    }
    GUIWidget::clientUpdate(dt);
}

void ActionPointer::setPressed(bool pressed)
{
    GUIWidget::setPressed(pressed);
    const cocos2d::ccColor3B tint = isPressed() ? cocos2d::ccColor3B{192, 192, 192} : cocos2d::ccColor3B{255, 255, 255};
    if (arrow_)
        arrow_->setColor(tint);
    if (icon_)
        icon_->setColor(tint);
}
