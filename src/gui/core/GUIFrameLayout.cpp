// Automatic layout of a container: vertical, horizontal, flow and sides.
// Everything is integer pixels of the frame's space, y growing upwards; every
// layout ends by sizing the frame, so size changes travel up the tree.
#include "gui/core/GUIFrame.h"

#include <algorithm>

std::vector<GUIWidgetPtr> GUIFrame::contentChildren() const
{
    std::vector<GUIWidgetPtr> out;
    out.reserve(children_w_.size());
    for (auto& c : children_w_) {
        if (c->isVisible() && !c->isIgnoredByLayout())
            out.push_back(c);
    }
    return out;
}

void GUIFrame::setSize(int32_t w, int32_t h)
{
    w = std::max(w, paddingLeft_ + paddingRight_);
    h = std::max(h, paddingBottom_ + paddingTop_);
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == width_ && h == height_)
        return;
    GUIWidget::setSize(w, h);
    updateLayout();
}

void GUIFrame::setLayout(int32_t kind, int32_t spacing)
{
    layoutKind_ = kind;
    spacing_ = spacing;
    if (kind != FrameLayout::None)
        updateLayout();
}

void GUIFrame::setPadding(int32_t left, int32_t bottom, int32_t right, int32_t top)
{
    if (left == paddingLeft_ && bottom == paddingBottom_ && right == paddingRight_ && top == paddingTop_)
        return;
    paddingLeft_ = left;
    paddingBottom_ = bottom;
    paddingRight_ = right;
    paddingTop_ = top;
    updateLayout();
}

void GUIFrame::setChildAlignment(int32_t align)
{
    childAlignment_ = align;
    updateLayout();
}

void GUIFrame::setAutoWidth(bool autoWidth)
{
    autoWidth_ = autoWidth;
    updateLayout();
}

void GUIFrame::setAutoHeight(bool autoHeight)
{
    autoHeight_ = autoHeight;
    updateLayout();
}

void GUIFrame::updateLayout()
{
    switch (layoutKind_) {
    case FrameLayout::Vertical: layoutVertical(spacing_); break;
    case FrameLayout::Horizontal: layoutHorizontal(spacing_); break;
    case FrameLayout::Flow: layoutFlow(spacing_); break;
    case FrameLayout::Sides: layoutSides(); break;
    default: layoutNone(); break;
    }
}

void GUIFrame::layoutVertical(int32_t s)
{
    const std::vector<GUIWidgetPtr> children = contentChildren();
    int64_t sum = 0;
    int32_t maxW = 0;
    for (auto& c : children) {
        sum += int64_t(s) + c->getHeight();
        maxW = std::max(maxW, c->getWidth());
    }
    if (sum >= 1)
        sum -= s;
    const int32_t total = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    const int32_t W = std::max(autoWidth_ ? maxW + paddingLeft_ + paddingRight_ : width_, 0);
    const int32_t H = std::max(autoHeight_ ? total + paddingBottom_ + paddingTop_ : height_, 0);
    const int32_t innerW = std::max(W - paddingLeft_ - paddingRight_, 0);
    const int32_t innerH = std::max(H - paddingBottom_ - paddingTop_, 0);
    int32_t y = 0;
    if (childAlignment_ & WidgetAlign::CenterY)
        y = paddingBottom_ + innerH / 2 - total / 2;
    else if (childAlignment_ & WidgetAlign::Bottom)
        y = paddingBottom_;
    else if (childAlignment_ & WidgetAlign::Top)
        y = paddingBottom_ + innerH - total;
    const bool placed = childAlignment_ & (WidgetAlign::Left | WidgetAlign::CenterX | WidgetAlign::Right);
    if (placed) {
        for (auto& c : children) {
            c->fitToLayout(innerW, innerH);
            int32_t x;
            if (childAlignment_ & WidgetAlign::Left)
                x = paddingLeft_;
            else if (childAlignment_ & WidgetAlign::CenterX)
                x = paddingLeft_ + innerW / 2 - c->getWidth() / 2;
            else
                x = W - paddingRight_ - c->getWidth();
            c->setPosition(x, y, 0x24);
            y += s + c->getHeight();
        }
    }
    setSize(W, H);
}

void GUIFrame::layoutHorizontal(int32_t s)
{
    const std::vector<GUIWidgetPtr> children = contentChildren();
    int64_t sum = 0;
    int32_t maxH = 0;
    for (auto& c : children) {
        sum += int64_t(s) + c->getWidth();
        maxH = std::max(maxH, c->getHeight());
    }
    if (sum >= 1)
        sum -= s;
    const int32_t total = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    const int32_t W = std::max(autoWidth_ ? total + paddingLeft_ + paddingRight_ : width_, 0);
    const int32_t H = std::max(autoHeight_ ? maxH + paddingBottom_ + paddingTop_ : height_, 0);
    const int32_t innerW = std::max(W - paddingLeft_ - paddingRight_, 0);
    const int32_t innerH = std::max(H - paddingBottom_ - paddingTop_, 0);
    int32_t x = 0;
    if (childAlignment_ & WidgetAlign::CenterX)
        x = paddingLeft_ + innerW / 2 - total / 2;
    else if (childAlignment_ & WidgetAlign::Left)
        x = paddingLeft_;
    else if (childAlignment_ & WidgetAlign::Right)
        x = paddingLeft_ + innerW - total;
    const bool placed = childAlignment_ & (WidgetAlign::Bottom | WidgetAlign::Top | WidgetAlign::CenterY);
    if (placed) {
        for (auto& c : children) {
            c->fitToLayout(innerW, innerH);
            int32_t y;
            if (childAlignment_ & WidgetAlign::Bottom)
                y = paddingBottom_;
            else if (childAlignment_ & WidgetAlign::Top)
                y = H - paddingTop_ - c->getHeight();
            else
                y = paddingBottom_ + innerH / 2 - c->getHeight() / 2;
            c->setPosition(x, y, 0x24);
            x += s + c->getWidth();
        }
    }
    setSize(W, H);
}

void GUIFrame::layoutSides()
{
    const std::vector<GUIWidgetPtr> children = contentChildren();
    int64_t sumW = 0;
    int32_t maxH = 0;
    for (auto& c : children) {
        sumW += c->getWidth();
        maxH = std::max(maxH, c->getHeight());
    }
    const int32_t W = std::max(
        autoWidth_ ? int32_t(std::min<int64_t>(sumW + paddingLeft_ + paddingRight_, INT32_MAX)) : width_, 0);
    const int32_t H = std::max(autoHeight_ ? maxH + paddingBottom_ + paddingTop_ : height_, 0);
    const int32_t innerW = std::max(W - paddingLeft_ - paddingRight_, 0);
    const int32_t innerH = std::max(H - paddingBottom_ - paddingTop_, 0);
    int32_t y, yAlign;
    if (childAlignment_ & WidgetAlign::Top) {
        y = H - paddingTop_;
        yAlign = WidgetAlign::Top;
    } else if (childAlignment_ & WidgetAlign::CenterY) {
        y = paddingBottom_ + innerH / 2;
        yAlign = WidgetAlign::CenterY;
    } else {
        y = paddingBottom_;
        yAlign = WidgetAlign::Bottom;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        auto& c = children[i];
        c->fitToLayout(innerW, innerH);
        if (i % 2 == 0)
            c->setPosition(paddingLeft_, y, WidgetAlign::Left | yAlign);
        else
            c->setPosition(W - paddingRight_, y, WidgetAlign::Right | yAlign);
    }
    setSize(W, H);
}

void GUIFrame::layoutFlow(int32_t s)
{
    if (autoWidth_) {
        layoutHorizontal(s);
        return;
    }
    const int32_t W = width_;
    const int32_t H = height_;
    const std::vector<GUIWidgetPtr> children = contentChildren();
    std::vector<GUIWidgetPtr> row;
    float cx = 0.0f;
    int32_t rowH = 0;
    float ry = 0.0f;
    int64_t T = 0;

    auto placeRow = [&](int32_t free) {
        int32_t off = 0;
        if (childAlignment_ & WidgetAlign::CenterX)
            off = free / 2;
        else if (childAlignment_ & WidgetAlign::Right)
            off = free;
        ry -= float(rowH);
        int32_t x = off;
        for (auto& c : row) {
            c->setPosition(x, int32_t(ry + float(rowH) / 2.0f) - c->getHeight() / 2, 0x24);
            x += s + c->getWidth();
        }
        T += rowH;
        row.clear();
        cx = 0.0f;
        rowH = 0;
    };

    for (size_t i = 0; i < children.size();) {
        const GUIWidgetPtr& c = children[i];
        const bool last = i + 1 == children.size();
        rowH = std::max(rowH, c->getHeight());
        const int32_t right = int32_t(float(c->getWidth()) + cx + float(s));
        if (right <= W && !last) {
            row.push_back(c);
            cx = float(right);
            ++i;
            continue;
        }
        int32_t free = int32_t(float(W) - cx);
        if (right > W && !row.empty()) {
            // This child opens the next row; it still counted in this row's
            // height.
            placeRow(free);
            continue;
        }
        row.push_back(c);
        free -= c->getWidth() + s;
        placeRow(free);
        ++i;
    }

    const int32_t total = int32_t(std::min<int64_t>(T, INT32_MAX));
    int32_t finalH, shift;
    if (autoHeight_) {
        finalH = total + paddingBottom_ + paddingTop_;
        shift = finalH;
    } else {
        finalH = H;
        int32_t d = 0;
        if (childAlignment_ & WidgetAlign::CenterY)
            d = (H - total) / 2;
        else if (childAlignment_ & WidgetAlign::Bottom)
            d = H - total;
        shift = H - d;
    }
    for (auto& c : children)
        c->setPosition(c->getLeft(), c->getBottom() + shift, 0x24);
    setSize(std::max(W, 0), std::max(finalH, 0));
}
