#include "gui/lists/GUIScroll.h"

#include "gui/core/Tileset.h"

#include <algorithm>

namespace scrollbar {

const char* const kVRail = "static/data/gui/tilesets/scroll/VRail";
const char* const kVSlide = "static/data/gui/tilesets/scroll/VSlide";
const char* const kHRail = "static/data/gui/tilesets/scroll/HRail";
const char* const kHSlide = "static/data/gui/tilesets/scroll/HSlide";
const char* const kPagedRail = "static/data/gui/tilesets/scroll/horizScrollerBg_";
const char* const kPageSlot = "static/data/gui/tilesets/scroll/horizScrollerPageSlot_";
const char* const kPagedSlide = "static/data/gui/tilesets/scroll/horizScrollerSeek_";

TilesetPtr tileset(const char* prefix)
{
    return createNineSliceTileset(0, prefix, 8);
}

int32_t minWidthOf(const TilesetPtr& t)
{
    return t ? t->getMinWidth() : 0;
}

int32_t minHeightOf(const TilesetPtr& t)
{
    return t ? t->getMinHeight() : 0;
}

} // namespace scrollbar

GUIScrollPtr GUIScroll::create(bool vertical, bool paged, int32_t railOpacity)
{
    auto bar = std::make_shared<GUIScroll>();
    bar->paged_ = paged && !vertical;
    bar->vertical_ = vertical;
    const char* railName = vertical ? scrollbar::kVRail : (bar->paged_ ? scrollbar::kPagedRail : scrollbar::kHRail);
    auto rail = bar->attachNode(scrollbar::tileset(railName));
    if (vertical) {
        bar->setSize(scrollbar::minWidthOf(rail), 0);
        bar->setLayout(FrameLayout::Vertical, 0);
    } else {
        bar->setSize(0, scrollbar::minHeightOf(rail));
        bar->setLayout(FrameLayout::Horizontal, 0);
    }
    if (rail)
        rail->setOpacity(uint8_t(std::clamp(railOpacity, 0, 255)));
    bar->init_construct();
    return bar;
}

void GUIScroll::setPageCount(int32_t count)
{
    pageCount_ = std::max(count, 1);
    if (paged_)
        rebuildPageSlots();
    setScrollPosition(position_, true);
}

void GUIScroll::rebuildPageSlots()
{
    removeAllWidgets(true);
    slider_.reset();
    const int32_t slotWidth = width_ / pageCount_;
    for (int32_t i = 0; i < pageCount_; ++i) {
        auto slot = GUIWidget::create();
        auto look = slot->attachNode(scrollbar::tileset(scrollbar::kPageSlot));
        slot->setSize(slotWidth, scrollbar::minHeightOf(look));
        slot->setActionTarget(this, 0);
        addWidget(slot, 0, 0.0f);
    }
}

void GUIScroll::setScrollPosition(int32_t position, bool force)
{
    if (pageCount_ < 2) {
        position_ = 0;
        return;
    }
    if (position == position_ && !force)
        return;
    position_ = std::clamp(position, 0, pageCount_ - 1);
    const int32_t barLength = vertical_ ? height_ : width_;
    int32_t length = barLength / pageCount_;
    if (!slider_) {
        slider_ = GUIWidget::create();
        slider_->attachNode(scrollbar::tileset(vertical_ ? scrollbar::kVSlide
                                                         : (paged_ ? scrollbar::kPagedSlide : scrollbar::kHSlide)));
        slider_->setIgnoredByLayout(true);
        if (getActionTarget()) {
            slider_->setDraggableX(!vertical_);
            slider_->setDraggableY(vertical_);
            slider_->setActionTarget(this, 0);
        }
        addWidget(slider_, 0, 1.0f);
    }
    if (!paged_) {
        auto look = slider_->getAttachedNode(0);
        length = std::max(length, vertical_ ? scrollbar::minHeightOf(look) : scrollbar::minWidthOf(look));
    }
    const int64_t steps = pageCount_ - 1;
    if (vertical_) {
        slider_->setSize(width_, length);
        const int32_t m = int32_t(int64_t(height_ - length) * position_ / steps);
        slider_->setPosition(0, height_ - length - m, WidgetAlign::Left | WidgetAlign::Bottom);
    } else {
        slider_->setSize(length, height_);
        slider_->setPosition(int32_t(int64_t(width_ - length) * position_ / steps), 0,
                             WidgetAlign::Left | WidgetAlign::Bottom);
    }
    if (visibilityMode_ == AutoHide) {
        if (isHidden())
            setHidden(false);
        hideTimer_ = 0.0f;
    }
}

void GUIScroll::clientUpdate(float dt)
{
    if (visibilityMode_ == AutoHide && !isHidden()) {
        if (hideTimer_ < hideDelay_ + hideDuration_) {
            hideTimer_ += dt;
        } else {
            setHidden(true);
            hideTimer_ = 0.0f;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIScroll::setSize(int32_t w, int32_t h)
{
    if (w == width_ && h == height_)
        return;
    GUIFrame::setSize(w, h);
    setPageCount(pageCount_);
}

void GUIScroll::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    (void)id;
    (void)param;
    if (!getActionTarget() || !sender)
        return;
    const bool fromSlider = slider_ && sender == slider_.get();
    if (evt == Evt::WidgetClick && !fromSlider && sender->getParentFrame() == this) {
        const int32_t slotWidth = sender->getWidth();
        // A bar narrower than its page count has slots of width 0.
        const int32_t position = slotWidth > 0 ? (sender->getLeft() + slotWidth / 2) / slotWidth : 0;
        setScrollPosition(position, true);
        dispatchAction(Evt::ScrollChanged, WidgetParam{0, float(position_)});
        return;
    }
    if (!fromSlider)
        return;
    if (evt == Evt::WidgetDragged) {
        const int32_t align = WidgetAlign::Left | WidgetAlign::Bottom;
        float fraction = 0.0f;
        if (vertical_) {
            int32_t bottom = slider_->getBottom();
            if (bottom < 0)
                bottom = 0;
            else if (bottom + slider_->getHeight() > height_)
                bottom = height_ - slider_->getHeight();
            slider_->setPosition(0, bottom, align);
            const int32_t travel = height_ - slider_->getHeight();
            if (travel > 0)
                fraction = 1.0f - float(bottom) / float(travel);
        } else {
            int32_t left = slider_->getLeft();
            if (left < 0)
                left = 0;
            else if (left + slider_->getWidth() > width_)
                left = width_ - slider_->getWidth();
            slider_->setPosition(left, 0, align);
            const int32_t travel = width_ - slider_->getWidth();
            if (travel > 0)
                fraction = float(left) / float(travel);
        }
        dispatchAction(Evt::ScrollDragged, WidgetParam{0, fraction});
    } else if (evt == Evt::WidgetMoveOutside && paged_) {
        const int32_t w = slider_->getWidth();
        const int32_t position = w > 0 ? (slider_->getLeft() + w / 2) / w : 0;
        setScrollPosition(position, true);
        dispatchAction(Evt::ScrollChanged, WidgetParam{0, float(position_)});
    }
}
