#include "gui/lists/GUIArrowScroll.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIScroll.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"

namespace arrowscroll {

std::shared_ptr<GUISpriteButton> makeArrow(GUIArrowScroll* owner, bool flipped)
{
    auto button = GUISpriteButton::create("static/data/gui/scroll/scroll_button_small.png");
    button->init_construct();
    auto arrow = GUISprite::create("static/data/gui/scroll/scroll_left.png");
    if (arrow) {
        arrow->setFlipX(flipped);
        arrow->setPosition(button->getWidth() / 2, button->getHeight() / 2, WidgetAlign::CenterX | WidgetAlign::CenterY);
        button->cocos2d::CCNode::addChild(arrow, 1);
    }
    button->setActionTarget(owner, 0);
    return button;
}

} // namespace arrowscroll

GUIArrowScrollPtr GUIArrowScroll::create()
{
    auto self = std::make_shared<GUIArrowScroll>();
    self->leftButton_ = arrowscroll::makeArrow(self.get(), false);
    self->addWidget(self->leftButton_, 0, 0.0f);

    auto holder = GUIFrame::create();
    holder->init_construct();
    holder->setAutoWidth(true);
    holder->setAutoHeight(true);
    holder->setLayout(FrameLayout::Vertical, int32_t(8 * guiScale));
    holder->setPadding(0, 0, 0, 0);
    self->addWidget(holder, 0);

    self->scroll_ = GUIScroll::create(false, true, 255);
    self->scroll_->setActionTarget(self.get(), 0);
    holder->addWidget(self->scroll_, 0);

    self->pageLabel_ = GUILabel::create("Page 1 of 1", "static/data/font/normal_bold.fnt");
    self->pageLabel_->setColor(getNamedColor("standart"));
    self->pageLabel_->setIgnoredByLayout(true);
    self->addWidget(self->pageLabel_, 0);

    self->rightButton_ = arrowscroll::makeArrow(self.get(), true);
    self->addWidget(self->rightButton_, 0, 0.0f);

    const int32_t pad = int32_t(12 * guiScale);
    self->setChildAlignment(WidgetAlign::CenterX | WidgetAlign::CenterY);
    self->setLayout(FrameLayout::Horizontal, int32_t(20 * guiScale));
    self->setAutoWidth(true);
    self->setAutoHeight(true);
    self->setPadding(pad, pad, pad, pad);
    self->init_construct();
    return self;
}

void GUIArrowScroll::setSize(int32_t w, int32_t h)
{
    if (scroll_) {
        const int32_t buttons = (leftButton_ ? leftButton_->getWidth() : 0) + (rightButton_ ? rightButton_->getWidth() : 0);
        scroll_->setSize(w - (buttons + 2 * spacing_ + paddingLeft_ + paddingRight_), scroll_->getHeight());
    }
    updatePageLabel();
    GUIFrame::setSize(w, h);
}

void GUIArrowScroll::updatePageLabel()
{
    if (!pageLabel_)
        return;
    const int32_t position = scroll_ ? scroll_->getScrollPosition() + 1 : 1;
    const int32_t count = scroll_ ? scroll_->getPageCount() : 0;
    pageLabel_->setText(safeFormat(localizeText("Страница %i из %i"), position, count));
    pageLabel_->setPosition(width_ / 2, 0, WidgetAlign::CenterX | WidgetAlign::Bottom);
}

void GUIArrowScroll::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    if (!scroll_ || !sender)
        return;
    if (evt == Evt::WidgetClick) {
        int32_t step = 0;
        if (sender == leftButton_.get())
            step = -1;
        else if (sender == rightButton_.get())
            step = 1;
        if (step == 0)
            return;
        const int32_t before = scroll_->getScrollPosition();
        scroll_->setScrollPosition(before + step, true);
        updatePageLabel();
        if (scroll_->getScrollPosition() != before)
            dispatchAction(Evt::ScrollChanged, WidgetParam{0, float(scroll_->getScrollPosition())});
    } else if (evt == Evt::ScrollChanged && sender == scroll_.get()) {
        updatePageLabel();
        dispatchAction(Evt::ScrollChanged, param);
    } else if (evt == Evt::ScrollDragged && sender == scroll_.get()) {
        dispatchAction(Evt::ScrollDragged, param);
    }
}
