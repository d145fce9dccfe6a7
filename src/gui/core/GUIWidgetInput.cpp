// Pointer input of a single widget: press, move, release, click, hold,
// double click, pinch, drag, hover and wheel become queued widget actions.
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIWidget.h"

#include <cmath>
#include <cstdlib>

using cocos2d::CCPoint;

namespace {

constexpr float kDragThreshold = 5.0f;
constexpr float kHoldSeconds = 0.5f;
constexpr uint32_t kPressTransients = WidgetFlag::DragRefused | WidgetFlag::HoldFired | WidgetFlag::SecondTouch |
                                      WidgetFlag::Dragging;

} // namespace

bool GUIWidget::takesInput() const
{
    return isTouchEnabled() && isVisible() && !isHidden() && !isTouchTransparent();
}

bool GUIWidget::hitTest(const CCPoint& point)
{
    return isVisible() && !isHidden() && !isTouchTransparent() && hitTestPoint(point);
}

bool GUIWidget::hitTestPoint(const CCPoint& point)
{
    if (!getParent())
        return false;
    // The node sits at the placed corner, so its own origin is the corner.
    const CCPoint origin = convertToWorldSpace(CCPoint(0.0f, 0.0f));
    const CCPoint far = convertToWorldSpace(CCPoint(float(width_), float(height_)));
    const float minX = std::min(origin.x, far.x), maxX = std::max(origin.x, far.x);
    const float minY = std::min(origin.y, far.y), maxY = std::max(origin.y, far.y);
    return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

void GUIWidget::storeTouchStart(const CCPoint& p)
{
    if (hasFlag(WidgetFlag::DragInsideParent) && parentFrame_ && width_ <= parentFrame_->getInnerWidth() &&
        height_ <= parentFrame_->getInnerHeight())
        return;
    touchStart_ = p;
}

bool GUIWidget::onTouchBegan(const cocos2d::CCTouchSet& touches)
{
    if (!takesInput() || touches.empty())
        return false;
    if (isPressed()) {
        flags_ |= WidgetFlag::SecondTouch;
        holdTimer_ = 0.0f;
        return true;
    }
    hideTooltip(true);
    const cocos2d::CCTouch& touch = **touches.begin();
    const CCPoint p = touchToGL(touch);
    setPressed(hitTestPoint(p));
    flags_ &= ~(WidgetFlag::Dragging | WidgetFlag::HoldFired | WidgetFlag::DragRefused);
    holdTimer_ = 0.0f;
    if (isPressed()) {
        if (flags_ & (WidgetFlag::DraggableX | WidgetFlag::DraggableY)) {
            setFlag(WidgetFlag::DragRefused, !canDragAt(p));
            storeTouchStart(p);
        }
        if (hasFlag(WidgetFlag::HoldEnabled))
            holdTimer_ = kHoldSeconds;
        dispatchAction(touch.doubleClick ? Evt::WidgetDoubleClick : Evt::WidgetPress,
                       pointerParam(p, touch.wheelAmount));
    }
    return isPressed() || hasFlag(WidgetFlag::SeparateLayer);
}

bool GUIWidget::onTouchMoved(const cocos2d::CCTouchSet& touches)
{
    if (!takesInput())
        return false;
    const bool wasDragging = hasFlag(WidgetFlag::Dragging);
    flags_ &= ~WidgetFlag::Dragging;
    hideTooltip(true);

    if (touches.size() == 1 && !hasFlag(WidgetFlag::SecondTouch)) {
        const cocos2d::CCTouch& touch = **touches.begin();
        const CCPoint p = touchToGL(touch);
        if (!isPressed())
            return false;
        const bool refused = hasFlag(WidgetFlag::DragRefused);
        if (hasFlag(WidgetFlag::DraggableX) && !refused) {
            const float d = touchStart_.x - p.x;
            if (std::fabs(d) > kDragThreshold || wasDragging) {
                const int32_t nx = int32_t(float(x_) - d);
                if (hasFlag(WidgetFlag::DragInsideParent) && parentFrame_) {
                    if (width_ > parentFrame_->getInnerWidth()) {
                        flags_ |= WidgetFlag::Dragging;
                        setPosition(nx, y_, align_);
                        clampXInParent(0);
                    }
                } else {
                    setPosition(nx, y_, align_);
                    flags_ |= WidgetFlag::Dragging;
                }
            }
        }
        if (hasFlag(WidgetFlag::DraggableY) && !refused) {
            const float d = touchStart_.y - p.y;
            if (std::fabs(d) > kDragThreshold || wasDragging) {
                const int32_t ny = int32_t(float(y_) - d);
                if (hasFlag(WidgetFlag::DragInsideParent) && parentFrame_) {
                    if (height_ > parentFrame_->getInnerHeight()) {
                        flags_ |= WidgetFlag::Dragging;
                        setPosition(x_, ny, align_);
                        clampYInParent(0);
                    }
                } else {
                    setPosition(x_, ny, align_);
                    flags_ |= WidgetFlag::Dragging;
                }
            }
        }
        if (hasFlag(WidgetFlag::Dragging)) {
            touchStart_ = p;
            holdTimer_ = 0.0f;
            dispatchAction(Evt::WidgetDragged, pointerParam(p, touch.wheelAmount));
        } else if (p != lastTouchPoint_) {
            lastTouchPoint_ = p;
            setPressed(hitTestPoint(p));
            if (isPressed()) {
                dispatchAction(Evt::WidgetMoveInside, pointerParam(p, touch.wheelAmount));
            } else {
                holdTimer_ = 0.0f;
                dispatchAction(Evt::WidgetMoveOutside, pointerParam(p, touch.wheelAmount));
            }
        }
        return hasFlag(WidgetFlag::Dragging);
    }
    if (touches.size() == 2) {
        const bool pressed = isPressed();
        if (pressed) {
            flags_ |= WidgetFlag::SecondTouch;
            auto it = touches.begin();
            const CCPoint a = touchToGL(**it);
            const CCPoint b = touchToGL(**(++it));
            const float dx = a.x - b.x, dy = a.y - b.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            dispatchAction(Evt::WidgetPinch, WidgetParam{0, float(int32_t(distance))});
        }
        holdTimer_ = 0.0f;
        return pressed;
    }
    return false;
}

bool GUIWidget::onTouchEnded(const cocos2d::CCTouchSet& touches)
{
    if (!takesInput() || touches.empty())
        return false;
    const cocos2d::CCTouch& touch = **touches.begin();
    const CCPoint p = touchToGL(touch);
    hideTooltip(true);
    bool taken = false;
    if (isPressed() || hasFlag(WidgetFlag::SeparateLayer)) {
        setPressed(false);
        if (hitTestPoint(p) && !(flags_ & (WidgetFlag::Dragging | WidgetFlag::SecondTouch | WidgetFlag::HoldFired)))
            dispatchAction(Evt::WidgetClick, pointerParam(p, touch.wheelAmount));
        dispatchAction(Evt::WidgetMoveOutside, pointerParam(p, touch.wheelAmount));
        taken = true;
    }
    flags_ &= ~kPressTransients;
    holdTimer_ = 0.0f;
    return taken;
}

void GUIWidget::cancelTouch(bool keepHover)
{
    flags_ &= ~kPressTransients;
    setPressed(false);
    holdTimer_ = 0.0f;
    if (!keepHover && isHovered())
        setHovered(false);
    hideTooltip(false);
}

bool GUIWidget::onMouseMoved(const cocos2d::CCTouchPtr& touch)
{
    if (!touch)
        return false;
    if (isTouchEnabled() && isVisible() && !isHidden() && !isTouchTransparent()) {
        const CCPoint p = touchToGL(*touch);
        if (hitTestPoint(p)) {
            if (!isHovered())
                setHovered(true);
        } else if (isHovered()) {
            setHovered(false);
        }
        dispatchAction(Evt::WidgetMouseMove, pointerParam(p, touch->wheelAmount));
        return isHovered();
    }
    if (isHovered())
        setHovered(false);
    return false;
}

bool GUIWidget::onMouseWheel(const cocos2d::CCTouchPtr& touch)
{
    if (!touch)
        return false;
    if (isTouchEnabled() && isVisible() && !isHidden() &&
        (flags_ & (WidgetFlag::WheelEnabled | WidgetFlag::DragInsideParent)) && isHovered()) {
        // The wheel's position is the location as delivered, not converted.
        dispatchAction(Evt::WidgetWheel, pointerParam(touch->position, touch->wheelAmount));
        return true;
    }
    return false;
}

void GUIWidget::alignBottomToParent()
{
    if (!hasFlag(WidgetFlag::DragInsideParent) || !parentFrame_ || parentFrame_->getInnerHeight() >= height_)
        return;
    flags_ |= WidgetFlag::Dragging;
    const int32_t shift = parentFrame_->getPaddingBottom() - getBottom();
    setPosition(x_, y_ + shift, align_);
}

namespace {

// The x (or y) that puts the edge `left` (or bottom) of a widget of the size
// in place under its own alignment.
int32_t positionForCorner(int32_t corner, int32_t size, int32_t align, bool horizontal)
{
    const int32_t centre = horizontal ? WidgetAlign::CenterX : WidgetAlign::CenterY;
    const int32_t far = horizontal ? WidgetAlign::Right : WidgetAlign::Top;
    if (align & centre)
        return corner + size / 2;
    if (align & far)
        return corner - 1 + size;
    return corner;
}

} // namespace

void GUIWidget::clampXInParent(int32_t mode)
{
    if (!parentFrame_)
        return;
    const int32_t innerLeft = parentFrame_->getPaddingLeft();
    const int32_t innerWidth = parentFrame_->getInnerWidth();
    const int32_t innerRight = innerLeft + innerWidth;
    const int32_t left = getLeft();
    int32_t newLeft = left;
    if (width_ > innerWidth) {
        if (left > innerLeft)
            newLeft = innerLeft;
        else if (left + width_ < innerRight)
            newLeft = innerRight - width_;
    } else if (mode & WidgetAlign::Left) {
        newLeft = innerLeft;
    } else if (mode & WidgetAlign::CenterX) {
        newLeft = innerLeft + innerWidth / 2 - width_ / 2;
    } else if (mode & WidgetAlign::Right) {
        newLeft = parentFrame_->getWidth() - parentFrame_->getPaddingRight() - width_;
    }
    const int32_t nx = positionForCorner(newLeft, width_, align_, true);
    if (nx != x_)
        setPosition(nx, y_, align_);
}

void GUIWidget::clampYInParent(int32_t mode)
{
    if (!parentFrame_)
        return;
    const int32_t innerBottom = parentFrame_->getPaddingBottom();
    const int32_t innerHeight = parentFrame_->getInnerHeight();
    const int32_t innerTop = innerBottom + innerHeight;
    const int32_t bottom = getBottom();
    int32_t newBottom = bottom;
    if (height_ > innerHeight) {
        if (bottom > innerBottom)
            newBottom = innerBottom;
        else if (bottom + height_ < innerTop)
            newBottom = innerTop - height_;
    } else if (mode & WidgetAlign::Bottom) {
        newBottom = innerBottom;
    } else if (mode & WidgetAlign::CenterY) {
        newBottom = innerBottom + innerHeight / 2 - height_ / 2;
    } else if (mode & WidgetAlign::Top) {
        newBottom = parentFrame_->getHeight() - parentFrame_->getPaddingTop() - height_;
    }
    const int32_t ny = positionForCorner(newBottom, height_, align_, false);
    if (ny != y_)
        setPosition(x_, ny, align_);
}
