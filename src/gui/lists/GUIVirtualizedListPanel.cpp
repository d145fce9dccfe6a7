#include "gui/lists/GUIVirtualizedListPanel.h"

#include "engine/CCTouch.h"
#include "gui/lists/GUIScroll.h"
#include "gui/widgets/GUISprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace virtlist {

constexpr size_t kMaxSamples = 10;

struct Rect {
    float x, y, w, h;
};

Rect worldRect(GUIWidget* w)
{
    const cocos2d::CCPoint p = w->convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    return Rect{p.x, p.y, float(w->getWidth()), float(w->getHeight())};
}

// Entirely left, right, above or below the area without touching it.
bool outside(const Rect& r, const Rect& area)
{
    return r.x + r.w < area.x || r.x > area.x + area.w || r.y + r.h < area.y || r.y > area.y + area.h;
}

// The y of a packed pointer parameter (signed high 16 bits).
int32_t touchY(const WidgetParam& p)
{
    return int32_t(int16_t(uint16_t(uint32_t(p.i) >> 16)));
}

void moveUp(const GUIFramePtr& frame, int32_t d)
{
    if (d != 0)
        frame->setPosition(frame->getX(), frame->getY() + d, frame->getAlign());
}

} // namespace virtlist

GUIVirtualizedListPanelPtr GUIVirtualizedListPanel::create(std::shared_ptr<ItemsProvider> provider, int32_t itemSize,
                                                           int32_t pageSize, int32_t maxPages)
{
    if (itemSize < 1)
        throw std::runtime_error("Item size must be greater then zero");
    auto panel = std::make_shared<GUIVirtualizedListPanel>(std::move(provider), itemSize, pageSize, maxPages);
    panel->build();
    panel->init_construct();
    return panel;
}

GUIVirtualizedListPanel::GUIVirtualizedListPanel(std::shared_ptr<ItemsProvider> provider, int32_t itemSize,
                                                 int32_t pageSize, int32_t maxPages)
    : cache_(pageSize, maxPages, std::move(provider))
    , itemSize_(std::max(itemSize, 1))
{
}

GUIVirtualizedListPanel::~GUIVirtualizedListPanel()
{
    cache_.setDownstream(nullptr);
}

void GUIVirtualizedListPanel::build()
{
    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setAutoWidth(true);
    contentFrame_->setAutoHeight(true);
    contentFrame_->setWheelEnabled(true);
    contentFrame_->setPosition(0, 0, WidgetAlign::CenterX | WidgetAlign::Top);
    setClipping(false, true);
    contentFrame_->setLayout(FrameLayout::Vertical, 0);
    contentFrame_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);

    scrollBar_ = GUIScroll::create(true, false, 255);
    scrollBar_->setVisibilityMode(GUIScroll::AutoHide);
    scrollBar_->setHidden(true);
    scrollBar_->setIgnoredByLayout(true);
    addWidget(scrollBar_, 0, 1.0f);

    contentFrame_->setActionTarget(this, 0);
    contentFrame_->setIgnoredByLayout(true);
    addWidget(contentFrame_, 0, 0.0f);
    setTouchEnabled(true);
    setTouchTransparent(false);

    shadowBottom_ = GUISprite::create("static/data/gui/listpanel/shadow_bottom.png");
    shadowTop_ = GUISprite::create("static/data/gui/listpanel/shadow_top.png");
    for (const auto& s : {shadowBottom_, shadowTop_}) {
        if (!s)
            continue;
        s->setHidden(true);
        s->setIgnoredByLayout(true);
        addWidget(s, 0, 2.0f);
    }
    placeShadows();
    cache_.setDownstream(this);
}

void GUIVirtualizedListPanel::placeShadows()
{
    for (const auto& s : {shadowBottom_, shadowTop_}) {
        if (!s)
            continue;
        if (s == shadowBottom_)
            s->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
        else
            s->setPosition(0, height_, WidgetAlign::Left | WidgetAlign::Top);
        const auto& inner = s->getInnerSprite();
        const float imageWidth = inner ? inner->getContentSize().width : 0.0f;
        if (imageWidth != 0.0f)
            s->setScaleX(float(width_) / imageWidth);
    }
}

void GUIVirtualizedListPanel::stopFling()
{
    scrollState_ = Idle;
    velocity_ = 0.0f;
    sampleClock_ = 0.0f;
    velocitySamples_.clear();
}

int32_t GUIVirtualizedListPanel::getContentLength()
{
    const int64_t length = int64_t(cache_.readRowCount()) * itemSize_;
    return int32_t(std::min<int64_t>(length, INT32_MAX));
}

void GUIVirtualizedListPanel::clear()
{
    cache_.dropAll();
    if (contentFrame_)
        contentFrame_->removeAllWidgets(false);
}

GUIWidgetPtr GUIVirtualizedListPanel::readRow(int32_t index)
{
    GUIWidgetPtr row = cache_.read(index);
    if (row)
        row->setTag(index);
    return row;
}

void GUIVirtualizedListPanel::setSize(int32_t w, int32_t h)
{
    GUIFrame::setSize(w, h);
    if (scrollBar_) {
        scrollBar_->setSize(scrollBar_->getWidth(), height_);
        scrollBar_->setPosition(width_, 0, WidgetAlign::Right | WidgetAlign::Bottom);
    }
    if (contentFrame_)
        contentFrame_->setPosition(paddingLeft_ + getInnerWidth() / 2, contentFrame_->getY(), contentFrame_->getAlign());
    setScrollOffset(scrollOffset_);
    placeShadows();
    stopFling();
    reloadData();
}

void GUIVirtualizedListPanel::reloadData()
{
    if (!contentFrame_)
        return;
    contentFrame_->removeAllWidgets(false);
    cache_.dropAll();
    if (scrollBar_)
        scrollOffset_ = (scrollBar_->getScrollPosition() - 1) * itemSize_;
    scrollOffset_ = std::max(std::min(scrollOffset_, getContentLength() - getInnerHeight()), 0);
    const int32_t rowCount = cache_.getRowCount();
    const int32_t first = std::min(scrollOffset_ / itemSize_, rowCount - 1);
    if (first >= 0 && first < rowCount) {
        if (auto row = readRow(first))
            contentFrame_->addWidget(row, 0, 0.0f);
        measureRows();
        updateVisibleRows();
        setScrollOffset(scrollOffset_);
    }
    reloadPending_ = false;
}

void GUIVirtualizedListPanel::measureRows()
{
    if (!contentFrame_ || contentFrame_->getChildCount() == 0)
        return;
    const GUIWidgetPtr& row = contentFrame_->getChildren().front();
    if (row->getHeight() > 0)
        itemSize_ = row->getHeight();
    minRows_ = getInnerHeight() / itemSize_ + 2;
    if (width_ == 0)
        setSize(row->getWidth(), height_);
}

void GUIVirtualizedListPanel::updateVisibleRows()
{
    if (!contentFrame_)
        return;
    const cocos2d::CCPoint w0 = convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    const float S = float(itemSize_);
    const float H = float(getInnerHeight());
    const float W = float(getInnerWidth());
    const virtlist::Rect removal{w0.x - 2 * S, w0.y - 2 * S, W + 4 * S, H + 4 * S};

    while (contentFrame_->getChildCount() > minRows_) {
        GUIWidgetPtr top = contentFrame_->getChildren().back();
        if (!virtlist::outside(virtlist::worldRect(top.get()), removal))
            break;
        contentFrame_->removeWidget(top, false);
        virtlist::moveUp(contentFrame_, -itemSize_);
    }
    while (contentFrame_->getChildCount() > minRows_) {
        GUIWidgetPtr bottom = contentFrame_->getChildren().front();
        if (!virtlist::outside(virtlist::worldRect(bottom.get()), removal))
            break;
        contentFrame_->removeWidget(bottom, false);
    }

    const int32_t rowCount = cache_.readRowCount();
    if (rowCount != 0) {
        if (contentFrame_->getChildCount() == 0) {
            if (auto row = readRow(0))
                contentFrame_->addWidget(row, 0, 0.0f);
            measureRows();
        }
        const int32_t half = itemSize_ / 2;
        while (contentFrame_->getChildCount() > 0) {
            GUIWidgetPtr bottom = contentFrame_->getChildren().front();
            const virtlist::Rect r = virtlist::worldRect(bottom.get());
            const int32_t index = bottom->getTag();
            if (!(r.y - float(half) > w0.y - S && index < rowCount - 1))
                break;
            GUIWidgetPtr row = readRow(index + 1);
            if (!row)
                break;
            contentFrame_->addWidget(row, index + 1, 0.0f);
        }
        while (contentFrame_->getChildCount() > 0) {
            GUIWidgetPtr top = contentFrame_->getChildren().back();
            const virtlist::Rect r = virtlist::worldRect(top.get());
            const int32_t index = top->getTag();
            if (!(r.y + r.h + float(half) < w0.y + H + S && index > 0))
                break;
            GUIWidgetPtr row = readRow(index - 1);
            if (!row)
                break;
            contentFrame_->addWidget(row, 0, 0.0f);
            virtlist::moveUp(contentFrame_, itemSize_);
        }
    }
    updateScrollBar();
    rowsDirty_ = false;
}

void GUIVirtualizedListPanel::updateScrollBar()
{
    if (!contentFrame_ || !scrollBar_)
        return;
    contentFrame_->clampYInParent(contentFrame_->getAlign());
    const int32_t rowCount = std::max(cache_.getRowCount(), 0);
    const int32_t positions = rowCount - getInnerHeight() / itemSize_;
    if (positions != scrollBar_->getPageCount()) {
        scrollBar_->setVisible(positions > 0);
        scrollBar_->setPageCount(std::max(positions, 0));
    }
    rowsDirty_ = true;
    bool follow = false;
    bool precede = false;
    if (contentFrame_->getHeight() > getInnerHeight()) {
        const int32_t p = scrollBar_->getScrollPosition();
        precede = p > 0;
        follow = p == 0 || p < scrollBar_->getPageCount() - 1;
    }
    if (shadowBottom_)
        shadowBottom_->setHidden(!follow);
    if (shadowTop_)
        shadowTop_->setHidden(!precede);
    dispatchAction(Evt::ListScrollState,
                   WidgetParam{0, float((follow ? RowsFollowBelow : 0) + (precede ? RowsPrecedeAbove : 0))});
}

void GUIVirtualizedListPanel::setScrollOffset(int32_t offset)
{
    const int32_t previous = scrollOffset_;
    if (contentFrame_ && scrollBar_) {
        virtlist::moveUp(contentFrame_, offset - previous);
        updateScrollBar();
    }
    scrollOffset_ = offset;
    previousOffset_ = float(previous);
    if (!contentFrame_ || !scrollBar_)
        return;
    const cocos2d::CCPoint w0 = convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    const virtlist::Rect inner{w0.x, w0.y, float(getInnerWidth()), float(getInnerHeight())};
    const auto& rows = contentFrame_->getChildren();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (virtlist::outside(virtlist::worldRect(it->get()), inner))
            continue;
        const int32_t index = (*it)->getTag();
        scrollBar_->setScrollPosition(index, false);
        // A fling ends at the end it runs towards; one leaving an end goes on.
        if (scrollState_ == Flinging &&
            ((index == 0 && velocity_ < 0.0f) || (index == cache_.getRowCount() - 1 && velocity_ > 0.0f)))
            stopFling();
        break;
    }
}

void GUIVirtualizedListPanel::release()
{
    if (scrollState_ == Flinging)
        return;
    scrollState_ = Flinging;
    sampleClock_ = 0.0f;
    velocity_ = 0.0f;
    if (!velocitySamples_.empty()) {
        float sum = 0.0f;
        for (float s : velocitySamples_)
            sum += s;
        velocity_ = sum / float(velocitySamples_.size());
        velocitySamples_.clear();
        dragging_ = false;
    }
}

void GUIVirtualizedListPanel::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    if (!contentFrame_ || sender != contentFrame_.get() || !scrollBar_)
        return;
    switch (evt) {
    case Evt::WidgetPress:
        dragging_ = false;
        lastTouch_ = virtlist::touchY(param);
        stopFling();
        break;
    case Evt::WidgetMoveInside: {
        const int32_t d = virtlist::touchY(param) - lastTouch_;
        if (scrollState_ == Tracking && !dragging_) {
            if (std::abs(d) <= 5)
                break;
            dragging_ = true;
        }
        if (scrollState_ == Idle) {
            velocitySamples_.clear();
            velocity_ = 0.0f;
            scrollState_ = Tracking;
            sampleClock_ = 0.0f;
        }
        updateScrollBar();
        previousOffset_ = float(scrollOffset_);
        lastTouch_ += d;
        setScrollOffset(scrollOffset_ + d);
        break;
    }
    case Evt::WidgetMoveOutside:
        release();
        break;
    case Evt::WidgetResized:
        dispatchAction(Evt::ListContentResized, WidgetParam{0, 0.0f});
        break;
    case Evt::WidgetWheel:
        if (param.f != 0.0f) {
            scrollState_ = Flinging;
            sampleClock_ = 0.0f;
            velocity_ = -param.f * wheelSpeed_;
        }
        dragging_ = false;
        break;
    default:
        break;
    }
}

bool GUIVirtualizedListPanel::onTouchEnded(const cocos2d::CCTouchSet& touches)
{
    if (isVisible() && isTouchEnabled() && !isHidden() && capturedChild_) {
        GUIWidgetPtr captured = capturedChild_;
        if (dragging_) {
            release();
            captured->cancelTouch(false);
        } else {
            captured->onTouchEnded(touches);
        }
        capturedChild_.reset();
    }
    return GUIWidget::onTouchEnded(touches);
}

void GUIVirtualizedListPanel::clientUpdate(float dt)
{
    if (scrollState_ == Flinging) {
        const float step = deceleration_ * dt;
        if (std::fabs(velocity_) <= step) {
            stopFling();
        } else {
            velocity_ += velocity_ > 0.0f ? -step : step;
            setScrollOffset(int32_t(float(scrollOffset_) + velocity_ * dt));
        }
    } else if (scrollState_ == Tracking) {
        sampleClock_ += dt;
        if (sampleClock_ >= sampleInterval_) {
            sampleClock_ -= sampleInterval_;
            const float speed = (float(scrollOffset_) - previousOffset_) / sampleInterval_;
            if (velocitySamples_.size() >= virtlist::kMaxSamples)
                velocitySamples_.pop_front();
            if (speed != 0.0f) {
                velocitySamples_.push_back(velocitySamples_.empty() ? speed
                                                                    : (speed + velocitySamples_.back()) / 2.0f);
            }
        }
    }
    if (reloadPending_)
        reloadData();
    if (rowsDirty_)
        updateVisibleRows();
    GUIFrame::clientUpdate(dt);
}

void GUIVirtualizedListPanel::visitChildren()
{
    const cocos2d::CCPoint w0 = convertToWorldSpace(cocos2d::CCPoint(0.0f, 0.0f));
    const float S = float(itemSize_);
    const float now[4] = {w0.x - S, w0.y - S, float(getInnerWidth()) + 2 * S, float(getInnerHeight()) + 2 * S};
    if (!std::equal(now, now + 4, keepRect_)) {
        std::copy(now, now + 4, keepRect_);
        rowsDirty_ = true;
    }
    GUIFrame::visitChildren();
}

void GUIVirtualizedListPanel::onCollectionChanged(ChangeType type, const std::vector<int>& indices)
{
    switch (type) {
    case ChangeType::Update: {
        const int32_t first = scrollBar_ ? scrollBar_->getScrollPosition() : 0;
        for (int index : indices) {
            if (index >= first && int64_t(index) <= int64_t(first) + minRows_) {
                rowsDirty_ = true;
                reloadPending_ = true;
                break;
            }
        }
        break;
    }
    case ChangeType::Reset:
        reloadPending_ = true;
        break;
    case ChangeType::Selection: {
        if (indices.empty())
            break;
        const int selected = indices.front();
        const auto& provider = cache_.getProvider();
        if (!provider)
            break;
        cache_.forEachCachedRow([&](const GUIWidgetPtr& row) {
            if (row->getTag() == selected)
                provider->selectRow(row);
            else
                provider->deselectRow(row);
        });
        break;
    }
    default:
        break;
    }
}
