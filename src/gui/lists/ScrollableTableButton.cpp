#include "gui/lists/ScrollableTableButton.h"

#include "app/GuiScale.h"
#include "gui/widgets/GUILazySprite.h"

namespace Gui {
namespace ScrollableTable {
namespace Detail {

namespace {
constexpr float kRepeatPeriod = 0.25f;
} // namespace

HoldableWidget::HoldableWidget()
{
    setFlag(WidgetFlag::HoldEnabled, true);
}

HoldableWidget::~HoldableWidget() = default;

void HoldableWidget::stopRepeat()
{
    holding_ = false;
    repeatTimer_ = 0.0f;
}

void HoldableWidget::onWidgetAction(GUIWidget* sender, int32_t, Evt evt, WidgetParam&)
{
    if (sender != this)
        return;
    switch (evt) {
    case Evt::WidgetHold:
        holding_ = true;
        repeatTimer_ = 0.0f;
        if (callback_)
            callback_();
        break;
    case Evt::WidgetMoveOutside:
        stopRepeat();
        break;
    case Evt::WidgetClick:
        if (holding_)
            stopRepeat();
        else if (callback_)
            callback_();
        break;
    default:
        break;
    }
}

void HoldableWidget::clientUpdate(float dt)
{
    if (holding_) {
        repeatTimer_ += dt;
        if (repeatTimer_ >= kRepeatPeriod) {
            repeatTimer_ = 0.0f;
            if (callback_)
                callback_();
        }
    }
    GUIFrame::clientUpdate(dt);
}

bool HoldableWidget::onTouchMoved(const cocos2d::CCTouchSet& touches)
{
    stopRepeat();
    return GUIFrame::onTouchMoved(touches);
}

std::shared_ptr<ButtonWidget> ButtonWidget::create(int32_t direction)
{
    auto button = std::make_shared<ButtonWidget>();
    button->activeLook_ = GUILazySprite::create("static/data/gui/scroll/big_arrow_active.png", 0.0f);
    button->inactiveLook_ = GUILazySprite::create("static/data/gui/scroll/big_arrow_unactive.png", 0.0f);
    for (const auto& look : {button->activeLook_, button->inactiveLook_}) {
        if (!look)
            continue;
        look->init_construct();
        if (direction == 1)
            look->setScale(-2.0f * guiScale);
        button->addWidget(look, 0, 0.0f);
    }
    button->setAtEnd(false);
    button->setLayout(FrameLayout::Vertical, 0);
    button->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    return button;
}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::setAtEnd(bool atEnd)
{
    atEnd_ = atEnd;
    if (activeLook_)
        activeLook_->setVisible(!atEnd);
    if (inactiveLook_)
        inactiveLook_->setVisible(atEnd);
}

void ButtonWidget::tintActiveLook()
{
    if (!activeLook_)
        return;
    const bool dark = isPressed() || hasFlag(WidgetFlag::HoldFired);
    activeLook_->setColor(dark ? cocos2d::ccColor3B{191, 191, 191} : cocos2d::ccColor3B{255, 255, 255});
}

void ButtonWidget::setPressed(bool pressed)
{
    if (isTouchEnabled())
        HoldableWidget::setPressed(pressed);
    tintActiveLook();
}

bool ButtonWidget::onTouchMoved(const cocos2d::CCTouchSet& touches)
{
    setFlag(WidgetFlag::HoldFired, false);
    tintActiveLook();
    return HoldableWidget::onTouchMoved(touches);
}

} // namespace Detail
} // namespace ScrollableTable
} // namespace Gui
