#include "gui/lists/GUIListPanel.h"

#include "gui/lists/GUIScroll.h"
#include "gui/widgets/GUISprite.h"
#include "resources/ScissorStack.h"

#include <algorithm>
#include <cmath>

namespace listpanel {

constexpr size_t kMaxSamples = 10;

std::shared_ptr<GUISprite> makeShadow(const char* path)
{
    auto s = GUISprite::create(path);
    if (s) {
        s->setVisible(false);
        s->setIgnoredByLayout(true);
    }
    return s;
}

// The unscaled image width and height of a sprite; 0 without an image.
cocos2d::CCSize imageSize(const std::shared_ptr<GUISprite>& s)
{
    if (!s || !s->getInnerSprite())
        return cocos2d::CCSize(0.0f, 0.0f);
    return s->getInnerSprite()->getContentSize();
}

void placeStartVertical(const std::shared_ptr<GUISprite>& s, int32_t W, int32_t H)
{
    const auto size = imageSize(s);
    if (size.width <= 0.0f || size.height <= 0.0f)
        return;
    s->setPosition(0, H, WidgetAlign::Left | WidgetAlign::Top);
    s->setScaleX(float(W) / size.width);
}

void scaleX(const std::shared_ptr<GUISprite>& s, int32_t W)
{
    const auto size = imageSize(s);
    if (size.width > 0.0f && size.height > 0.0f)
        s->setScaleX(float(W) / size.width);
}

void scaleY(const std::shared_ptr<GUISprite>& s, int32_t H)
{
    const auto size = imageSize(s);
    if (size.width > 0.0f && size.height > 0.0f)
        s->setScaleY(float(H) / size.height);
}

void placeEndHorizontal(const std::shared_ptr<GUISprite>& s, int32_t W, int32_t H)
{
    const auto size = imageSize(s);
    if (size.width <= 0.0f || size.height <= 0.0f)
        return;
    s->setPosition(W, 0, WidgetAlign::Right | WidgetAlign::Bottom);
    s->setScaleY(float(H) / size.height);
}

void showIf(const std::shared_ptr<GUISprite>& s, bool visible)
{
    if (s)
        s->setVisible(visible);
}

} // namespace listpanel

GUIListPanelPtr GUIListPanel::create(bool horizontal)
{
    auto list = std::make_shared<GUIListPanel>(horizontal, false);
    list->init_construct();
    return list;
}

GUIListPanel::GUIListPanel(bool horizontal, bool scrollBarAtStart)
    : horizontal_(horizontal)
    , contentAlign_(horizontal ? (WidgetAlign::CenterY | WidgetAlign::Left) : (WidgetAlign::CenterX | WidgetAlign::Top))
    , scrollBarAtStart_(scrollBarAtStart)
{
}

GUIListPanel::~GUIListPanel() = default;

void GUIListPanel::init_construct()
{
    if (content_)
        return;
    content_ = GUIFrame::create();
    content_->init_construct();
    content_->setAutoWidth(true);
    content_->setAutoHeight(true);
    content_->setPosition(0, 0, contentAlign_);
    setClipping(horizontal_, !horizontal_);
    content_->setLayout(horizontal_ ? FrameLayout::Horizontal : FrameLayout::Vertical, 0);
    if (!horizontal_)
        content_->setFlag(WidgetFlag::SearchBackwards, true);
    content_->setDragInsideParent(true);
    content_->setDraggableX(horizontal_);
    content_->setDraggableY(!horizontal_);
    content_->setActionTarget(this, 0);
    content_->setIgnoredByLayout(true);
    addWidget(content_, 0, 0.0f);

    scrollBar_ = GUIScroll::create(!horizontal_, false, 255);
    scrollBar_->setIgnoredByLayout(true);
    scrollBar_->setVisibilityMode(GUIScroll::AutoHide);
    scrollBar_->setHidden(true);
    addWidget(scrollBar_, 0, 1.0f);

    startIndicator_ = listpanel::makeShadow(horizontal_ ? "static/data/gui/listpanel/shadow_left.png"
                                                        : "static/data/gui/listpanel/shadow_top.png");
    endIndicator_ = listpanel::makeShadow(horizontal_ ? "static/data/gui/listpanel/shadow_right.png"
                                                      : "static/data/gui/listpanel/shadow_bottom.png");
    if (startIndicator_)
        addWidget(startIndicator_, 0, 2.0f);
    if (endIndicator_)
        addWidget(endIndicator_, 0, 2.0f);
}

int32_t GUIListPanel::getOverflow() const
{
    if (!content_)
        return 0;
    return horizontal_ ? content_->getWidth() - getInnerWidth() : content_->getHeight() - getInnerHeight();
}

int32_t GUIListPanel::getScrollOffset() const
{
    if (!content_)
        return 0;
    const int32_t overflow = getOverflow();
    if (overflow <= 0)
        return 0;
    int64_t raw;
    if (horizontal_)
        raw = int64_t(paddingLeft_) - content_->getLeft();
    else
        // How far the content's top sticks out above the inner area's top,
        // measured like the horizontal offset: 0 with the content at the top.
        raw = int64_t(content_->getBottom()) + content_->getHeight() + paddingTop_ - height_;
    return int32_t(std::clamp<int64_t>(raw, 0, overflow));
}

void GUIListPanel::moveContentForward(int32_t d)
{
    if (!content_ || d == 0)
        return;
    if (horizontal_)
        content_->setPosition(content_->getX() - d, content_->getY(), content_->getAlign());
    else
        content_->setPosition(content_->getX(), content_->getY() + d, content_->getAlign());
}

void GUIListPanel::stopGliding()
{
    velocity_ = 0.0f;
    scrollState_ = Idle;
    sampleTimer_ = 0.0f;
    samples_.clear();
}

void GUIListPanel::updateStuck()
{
    const int32_t offset = getScrollOffset();
    if (stickMode == StickEnd)
        stuck_ = offset >= getOverflow() - 1;
    else if (stickMode == StickStart)
        stuck_ = offset == 0;
    else
        stuck_ = false;
}

void GUIListPanel::markItemsChanged()
{
    itemsDirty_ = true;
    stopGliding();
}

void GUIListPanel::updateScrollBar()
{
    if (!content_ || !scrollBar_)
        return;
    if (horizontal_)
        content_->clampXInParent(contentAlign_);
    else
        content_->clampYInParent(contentAlign_);
    const int32_t overflow = getOverflow();
    const int32_t pages = std::max(overflow, 0);
    if (pages != scrollBar_->getPageCount()) {
        scrollBar_->setVisible(overflow > 0);
        scrollBar_->setPageCount(pages);
    }
    scrollBar_->setScrollPosition(getScrollOffset(), false);
    itemsDirty_ = true;
    bool back = false;
    bool forward = false;
    if (overflow > 0) {
        const int32_t p = scrollBar_->getScrollPosition();
        back = p >= 1;
        forward = p < 1 ? true : p < scrollBar_->getPageCount() - 1;
    }
    listpanel::showIf(startIndicator_, back);
    listpanel::showIf(startIdleIndicator_, !back);
    listpanel::showIf(endIndicator_, forward);
    listpanel::showIf(endIdleIndicator_, !forward);
    dispatchAction(Evt::ListScrollState,
                   WidgetParam{0, float((back ? CanScrollBack : 0) + (forward ? CanScrollForward : 0))});
}

void GUIListPanel::clientUpdate(float dt)
{
    if (scrollState_ == Gliding) {
        const float step = deceleration_ * dt;
        if (step > std::fabs(velocity_)) {
            stopGliding();
        } else {
            velocity_ += velocity_ > 0.0f ? -step : step;
            const int32_t o = getScrollOffset();
            moveContentForward(int32_t(std::trunc(float(o) + velocity_ * dt)) - o);
            updateScrollBar();
            if (getScrollOffset() == o)
                stopGliding();
        }
        updateStuck();
    } else if (scrollState_ == Dragging) {
        sampleTimer_ += dt;
        if (sampleTimer_ >= sampleInterval_) {
            sampleTimer_ -= sampleInterval_;
            const float offset = float(getScrollOffset());
            if (samples_.size() >= listpanel::kMaxSamples)
                samples_.pop_front();
            samples_.push_back((offset - lastOffset_) / sampleInterval_);
            lastOffset_ = offset;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIListPanel::visitChildren()
{
    const cocos2d::CCRectangle clip = currentScissorRect();
    const float now[4] = {clip.origin.x, clip.origin.y, clip.size.width, clip.size.height};
    if (!std::equal(now, now + 4, lastClip_)) {
        std::copy(now, now + 4, lastClip_);
        itemsDirty_ = true;
    }
    if (itemsDirty_ && content_) {
        for (const auto& child : content_->getChildren())
            child->setHidden(isWidgetOutsideRect(child.get(), clip));
        itemsDirty_ = false;
    }
    GUIFrame::visitChildren();
}

void GUIListPanel::setSize(int32_t w, int32_t h)
{
    GUIFrame::setSize(w, h);
    int32_t previous = getScrollOffset();
    if (content_ && scrollBar_) {
        const int32_t W = width_;
        const int32_t H = height_;
        if (!horizontal_) {
            scrollBar_->setSize(scrollBar_->getWidth(), H);
            if (scrollBarAtStart_)
                scrollBar_->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
            else
                scrollBar_->setPosition(W, 0, WidgetAlign::Right | WidgetAlign::Bottom);
            content_->setPosition(paddingLeft_ + getInnerWidth() / 2, content_->getY(), content_->getAlign());
        } else {
            scrollBar_->setSize(W, scrollBar_->getHeight());
            scrollBar_->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
            content_->setPosition(content_->getX(), paddingBottom_ + getInnerHeight() / 2, content_->getAlign());
        }
        previous = scrollBar_->getScrollPosition();
        layoutIndicators();
    }
    if (stuck_) {
        scrollToStick(true);
    } else {
        moveContentForward(previous - getScrollOffset());
        updateScrollBar();
    }
    stopGliding();
}

void GUIListPanel::layoutNone()
{
    if (!content_)
        return;
    if (!horizontal_ && getInnerWidth() < content_->getWidth())
        setSize(paddingLeft_ + content_->getWidth() + paddingRight_, height_);
    else if (horizontal_ && getInnerHeight() < content_->getHeight())
        setSize(width_, paddingBottom_ + content_->getHeight() + paddingTop_);
}

void GUIListPanel::layoutIndicators()
{
    if (!layOutIndicators)
        return;
    const int32_t W = width_;
    const int32_t H = height_;
    if (!horizontal_) {
        listpanel::placeStartVertical(startIndicator_, W, H);
        listpanel::placeStartVertical(startIdleIndicator_, W, H);
        listpanel::scaleX(endIndicator_, W);
        listpanel::scaleX(endIdleIndicator_, W);
    } else {
        listpanel::scaleY(startIndicator_, H);
        listpanel::scaleY(startIdleIndicator_, H);
        listpanel::placeEndHorizontal(endIndicator_, W, H);
        listpanel::placeEndHorizontal(endIdleIndicator_, W, H);
    }
}

void GUIListPanel::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    if (!content_ || sender != content_.get() || !scrollBar_)
        return;
    switch (evt) {
    case Evt::WidgetPress:
        stopGliding();
        break;
    case Evt::WidgetDragged:
        if (snapMode == 0 && scrollState_ != Dragging) {
            scrollState_ = Dragging;
            sampleTimer_ = 0.0f;
            const int32_t offset = getScrollOffset();
            lastOffset_ = float(offset);
            samples_.clear();
            samples_.push_back(float(offset - scrollBar_->getScrollPosition()) / sampleInterval_);
        }
        updateScrollBar();
        updateStuck();
        break;
    case Evt::WidgetMoveOutside:
        if (snapMode == 1) {
            snapToStep();
        } else if (snapMode != 0 || scrollState_ == Gliding) {
            break;
        } else {
            float sum = 0.0f;
            for (float s : samples_)
                sum += s;
            const float mean = samples_.empty() ? 0.0f : sum / float(samples_.size());
            scrollState_ = Gliding;
            sampleTimer_ = 0.0f;
            velocity_ = std::clamp(mean, -maxVelocity_, maxVelocity_);
            samples_.clear();
        }
        break;
    case Evt::WidgetResized:
        scrollToStick(false);
        dispatchAction(Evt::ListContentResized, WidgetParam{0, 0.0f});
        break;
    case Evt::WidgetWheel:
        if (snapMode == 0 && !horizontal_ && param.f != 0.0f) {
            scrollState_ = Gliding;
            sampleTimer_ = 0.0f;
            velocity_ = -param.f * maxVelocity_;
        }
        break;
    default:
        break;
    }
}

void GUIListPanel::snapToStep()
{
    if (!horizontal_)
        return;
    // A step of 0 has nothing to snap to: the list glides on.
    if (snapStep <= 0)
        return;
    const int32_t o = getScrollOffset();
    const int32_t r = o % snapStep;
    const int32_t target = o - r + (r > snapStep / 2 ? snapStep : 0);
    moveContentForward(target - o);
    updateScrollBar();
}

void GUIListPanel::scrollToStick(bool force)
{
    if (stuck_ || force) {
        if (stickMode == StickEnd)
            moveContentForward(std::max(getOverflow(), 0) - getScrollOffset());
        else if (stickMode == StickStart)
            moveContentForward(-getScrollOffset());
    }
    updateScrollBar();
}

void GUIListPanel::addItem(const GUIWidgetPtr& item)
{
    if (!item || !content_)
        return;
    // Horizontal lists append after all items; vertical ones insert before
    // all, so the bottom-up vertical layout keeps the first item at the top.
    content_->addWidget(item, horizontal_ ? 0 : -1, 0.0f);
    markItemsChanged();
}

void GUIListPanel::insertItem(int32_t order, const GUIWidgetPtr& item)
{
    if (!item || !content_)
        return;
    content_->addWidget(item, order, 0.0f);
    markItemsChanged();
}

void GUIListPanel::removeItem(const GUIWidgetPtr& item, bool cleanup)
{
    if (!content_)
        return;
    content_->removeWidget(item, cleanup);
    markItemsChanged();
}

void GUIListPanel::removeAllItems()
{
    if (!content_)
        return;
    content_->removeAllWidgets(false);
    stopGliding();
    updateScrollBar();
}

void GUIListPanel::selectItemByTag(int32_t tag)
{
    if (!content_)
        return;
    if (auto child = content_->getChildByTag(tag))
        content_->selectChild(child);
}

void GUIListPanel::scrollToItem(const GUIWidgetPtr& item)
{
    if (!item || !content_)
        return;
    content_->setLayout(content_->getLayoutKind(), content_->getSpacing());
    updateScrollBar();
    const int32_t offset = getScrollOffset();
    if (horizontal_) {
        const int32_t target = std::max(item->getLeft() - getInnerWidth() / 2, 0);
        moveContentForward(target - offset);
    } else {
        const int32_t target = content_->getHeight() - item->getBottom() - item->getHeight();
        moveContentForward(target - offset);
    }
    updateScrollBar();
}

void GUIListPanel::setStartIndicators(const std::shared_ptr<GUISprite>& active, const std::shared_ptr<GUISprite>& idle)
{
    for (auto* slot : {&startIndicator_, &startIdleIndicator_}) {
        if (*slot)
            removeWidget(*slot, false);
    }
    startIndicator_ = active;
    startIdleIndicator_ = idle;
    for (auto& s : {active, idle}) {
        if (s) {
            s->setIgnoredByLayout(true);
            addWidget(s, 0, 2.0f);
        }
    }
    layoutIndicators();
}

void GUIListPanel::setEndIndicators(const std::shared_ptr<GUISprite>& active, const std::shared_ptr<GUISprite>& idle)
{
    for (auto* slot : {&endIndicator_, &endIdleIndicator_}) {
        if (*slot)
            removeWidget(*slot, false);
    }
    endIndicator_ = active;
    endIdleIndicator_ = idle;
    for (auto& s : {active, idle}) {
        if (s) {
            s->setIgnoredByLayout(true);
            addWidget(s, 0, 2.0f);
        }
    }
    layoutIndicators();
}
