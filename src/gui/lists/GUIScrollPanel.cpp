#include "gui/lists/GUIScrollPanel.h"

#include "gui/buttons/GUISpriteButton.h"

#include <algorithm>
#include <cmath>

namespace scrollpanel {

constexpr size_t kMaxSamples = 10;
const char* const kButton = "static/data/gui/main_menu/main_scroll_btn.png";

} // namespace scrollpanel

GUIScrollPanel::GUIScrollPanel() = default;

GUIScrollPanel::~GUIScrollPanel() = default;

void GUIScrollPanel::init_construct()
{
    if (content_)
        return;
    forwardButton_ = GUISpriteButton::create(scrollpanel::kButton);
    forwardButton_->init_construct();
    forwardButton_->setIgnoredByLayout(true);
    forwardButton_->setActionTarget(this, 0);
    addWidget(forwardButton_, 0, 1.0f);
    backButton_ = GUISpriteButton::create(scrollpanel::kButton);
    backButton_->init_construct();
    backButton_->setFlipY(true);
    backButton_->setIgnoredByLayout(true);
    backButton_->setActionTarget(this, 0);
    addWidget(backButton_, 0, 1.0f);
    setPadding(0, forwardButton_->getHeight(), 0, backButton_->getHeight());
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    content_->setActionTarget(this, 0);
    content_->setLayout(FrameLayout::Vertical, 0);
    content_->setDragInsideParent(true);
    content_->setDraggableY(true);
    content_->setFlag(WidgetFlag::SearchBackwards, true);
    addWidget(content_, 0, 0.0f);
}

bool GUIScrollPanel::isScrollable() const
{
    return content_ && content_->isIgnoredByLayout();
}

int32_t GUIScrollPanel::getScrollOffset() const
{
    if (!isScrollable())
        return 0;
    return content_->getBottom() + content_->getHeight() - topLine();
}

void GUIScrollPanel::stopMoving()
{
    target_ = 0.0f;
    movingBack_ = false;
    movingForward_ = false;
}

void GUIScrollPanel::moveContentTo(int32_t bottom)
{
    content_->setPosition(content_->getLeft(), bottom, WidgetAlign::Left | WidgetAlign::Bottom);
}

void GUIScrollPanel::refresh()
{
    if (!content_)
        return;
    if (getInnerWidth() < 1 || getInnerHeight() < 1)
        content_->setVisible(false);
    else
        clampContent(true);
    backButton_->setPosition((width_ - backButton_->getWidth()) / 2, height_, WidgetAlign::Left | WidgetAlign::Top);
    forwardButton_->setPosition((width_ - forwardButton_->getWidth()) / 2, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    updateButtons();
    updateContent();
}

bool GUIScrollPanel::clampContent(bool focus)
{
    content_->setVisible(true);
    if (content_->getHeight() <= getInnerHeight()) {
        content_->setIgnoredByLayout(false);
        content_->clampYInParent(fitAlignment);
        // Fitting content sits centred across as well.
        content_->setPosition((width_ - content_->getWidth()) / 2, content_->getBottom(),
                              WidgetAlign::Left | WidgetAlign::Bottom);
        return true;
    }
    content_->setIgnoredByLayout(true);
    moveContentTo(content_->getBottom());
    content_->setPosition((width_ - content_->getWidth()) / 2, content_->getBottom(),
                          WidgetAlign::Left | WidgetAlign::Bottom);
    if (focus && focusIndex >= 0) {
        GUIWidgetPtr item = content_->getChildAt(focusIndex);
        if (item && item->isVisible() && item->isHidden()) {
            moveContentTo(height_ / 2 - (item->getBottom() + item->getHeight() / 2));
            updateButtons();
            updateContent();
        }
    }
    const int32_t top = content_->getBottom() + content_->getHeight();
    if (top <= topLine()) {
        scrollToStart();
        return false;
    }
    if (content_->getBottom() >= bottomLine()) {
        scrollToEnd();
        return false;
    }
    return true;
}

void GUIScrollPanel::scrollToStart()
{
    if (!isScrollable())
        return;
    stopMoving();
    moveContentTo(topLine() - content_->getHeight());
    updateButtons();
    updateContent();
}

void GUIScrollPanel::scrollToEnd()
{
    if (!isScrollable())
        return;
    stopMoving();
    moveContentTo(bottomLine());
    updateButtons();
    updateContent();
}

void GUIScrollPanel::scrollTo(int32_t offset)
{
    if (!isScrollable())
        return;
    moveContentTo(offset + topLine() - content_->getHeight());
    clampContent(true);
    updateButtons();
    updateContent();
}

void GUIScrollPanel::scrollForwardBy(int32_t pixels)
{
    target_ = float(content_->getBottom() + pixels);
    movingForward_ = true;
    movingBack_ = false;
}

void GUIScrollPanel::scrollBackBy(int32_t pixels)
{
    target_ = float(content_->getBottom() - pixels);
    movingBack_ = true;
    movingForward_ = false;
}

void GUIScrollPanel::updateButtons()
{
    if (!content_ || !backButton_ || !forwardButton_)
        return;
    if (!content_->isVisible()) {
        backButton_->setHidden(true);
        forwardButton_->setHidden(true);
        return;
    }
    forwardButton_->setHidden(content_->getBottom() >= bottomLine());
    backButton_->setHidden(content_->getBottom() + content_->getHeight() <= topLine());
}

void GUIScrollPanel::updateContent()
{
    if (!content_)
        return;
    for (int32_t i = 0; i < content_->getChildCount(); ++i)
        updateItemFade(i);
}

void GUIScrollPanel::updateItemFade(int32_t index)
{
    GUIWidgetPtr item = content_ ? content_->getChildAt(index) : nullptr;
    if (!item)
        return;
    const int32_t b = content_->getBottom() + item->getBottom();
    const int32_t t = b + item->getHeight();
    const int32_t mid = (b + t) / 2;
    const int32_t half = item->getHeight() / 2;
    auto fade = [&](int32_t inside) {
        // Items under 2 px have no half to fade over: hidden while cut.
        if (half <= 0) {
            item->setHidden(true);
            return;
        }
        item->setHidden(false);
        item->setOpacity(uint8_t(std::clamp(int64_t(inside) * 255 / half, int64_t(0), int64_t(255))));
    };
    if (b < bottomLine()) {
        if (mid < bottomLine())
            item->setHidden(true);
        else
            fade(mid - bottomLine());
    } else if (t > topLine()) {
        if (mid > topLine())
            item->setHidden(true);
        else
            fade(topLine() - mid);
    } else {
        item->setHidden(false);
        item->setOpacity(255);
    }
}

void GUIScrollPanel::clientUpdate(float dt)
{
    if ((movingBack_ || movingForward_) && content_) {
        const float p = float(content_->getBottom());
        const float delta = std::max(1.0f, speed * dt);
        const float next = movingBack_ ? std::max(target_, p - delta) : std::min(target_, p + delta);
        moveContentTo(int32_t(next));
        const bool reached = movingBack_ ? next <= target_ : next >= target_;
        if (!clampContent(false) || reached)
            stopMoving();
        updateButtons();
        updateContent();
    } else if (dragging_) {
        sampleTimer_ += dt;
        if (sampleTimer_ >= sampleInterval_) {
            sampleTimer_ -= sampleInterval_;
            const float o = float(getScrollOffset());
            if (samples_.size() >= scrollpanel::kMaxSamples)
                samples_.pop_front();
            samples_.push_back((o - lastOffset_) / sampleInterval_);
            lastOffset_ = o;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIScrollPanel::setSize(int32_t w, int32_t h)
{
    GUIFrame::setSize(w, h);
    refresh();
}

void GUIScrollPanel::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    if (!sender || !content_)
        return;
    if (evt == Evt::WidgetClick && sender == backButton_.get()) {
        target_ = float(content_->getBottom() - int32_t(float(stepsPerClick) * step_));
        movingBack_ = true;
        movingForward_ = false;
        return;
    }
    if (evt == Evt::WidgetClick && sender == forwardButton_.get()) {
        target_ = float(content_->getBottom() + int32_t(float(stepsPerClick) * step_));
        movingForward_ = true;
        movingBack_ = false;
        return;
    }
    if (sender != content_.get())
        return;
    switch (evt) {
    case Evt::WidgetDragged:
        stopMoving();
        updateButtons();
        updateContent();
        if (!dragging_) {
            dragging_ = true;
            sampleTimer_ = 0.0f;
            lastOffset_ = float(getScrollOffset());
            samples_.clear();
        }
        break;
    case Evt::WidgetMoveOutside: {
        if (!dragging_)
            break;
        dragging_ = false;
        sampleTimer_ = 0.0f;
        float sum = 0.0f;
        for (float s : samples_)
            sum += s;
        releaseVelocity_ = std::clamp(samples_.empty() ? 0.0f : sum / float(samples_.size()), -maxVelocity_,
                                      maxVelocity_);
        samples_.clear();
        if (!clampContent(false) || !isScrollable())
            break;
        const int32_t line = topLine();
        for (const auto& item : content_->getChildren()) {
            const int32_t r = content_->getBottom() + item->getBottom();
            const int32_t t = r + item->getHeight();
            if (!(r < line && line < t))
                continue;
            if (releaseVelocity_ > 0.25f * maxVelocity_) {
                scrollForwardBy(line - r);
            } else if (releaseVelocity_ < -0.25f * maxVelocity_) {
                scrollBackBy(t - line);
            } else {
                const int32_t w = line - (r + t) / 2;
                if (w >= 1)
                    scrollBackBy(t - line);
                else if (w < 0)
                    scrollForwardBy(line - r);
            }
            break;
        }
        break;
    }
    case Evt::WidgetResized:
        refresh();
        break;
    case Evt::WidgetWheel:
        if (param.f > 0.0f) {
            target_ = float(content_->getBottom() - int32_t(step_));
            movingBack_ = true;
            movingForward_ = false;
        } else if (param.f < 0.0f) {
            scrollForwardBy(int32_t(step_));
        }
        break;
    default:
        break;
    }
}

void GUIScrollPanel::addItem(const GUIWidgetPtr& item)
{
    if (!item || !content_)
        return;
    insertItem(item, 0, content_->getChildCount());
}

void GUIScrollPanel::insertItem(const GUIWidgetPtr& item, int32_t z, int32_t order)
{
    if (!item || !content_)
        return;
    if (step_ == 0.0f)
        step_ = float(item->getHeight());
    content_->addWidget(item, order, float(z));
    refresh();
}

void GUIScrollPanel::removeItem(const GUIWidgetPtr& item)
{
    if (!content_)
        return;
    content_->removeWidget(item, false);
    refresh();
}

void GUIScrollPanel::removeAllItems()
{
    if (!content_)
        return;
    content_->removeAllWidgets(false);
    refresh();
}
