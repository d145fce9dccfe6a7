#include "gui/core/LayoutFill.h"

#include "gui/core/GUIFrame.h"

#include <algorithm>

namespace {

// What the other laid-out, visible children of the parent take along the
// layout's axis, with one spacing per child.
int32_t remainingAlong(const std::shared_ptr<GUIWidget>& widget, bool horizontal)
{
    GUIFrame* parent = widget->getParentFrame();
    const auto& children = parent->getChildren();
    if (children.empty())
        return 0;
    int64_t taken = 0;
    for (auto& c : children) {
        if (c == widget || c->isIgnoredByLayout() || !c->isVisible())
            continue;
        taken += int64_t(parent->getSpacing()) + (horizontal ? c->getWidth() : c->getHeight());
    }
    const int64_t inner = horizontal ? parent->getInnerWidth() : parent->getInnerHeight();
    return int32_t(std::clamp<int64_t>(inner - taken, 0, INT32_MAX));
}

} // namespace

int32_t remainingWidthInParent(const std::shared_ptr<GUIWidget>& widget)
{
    if (!widget || !widget->getParentFrame())
        return 0;
    GUIFrame* parent = widget->getParentFrame();
    if (parent->getLayoutKind() == FrameLayout::Vertical)
        return parent->getInnerWidth();
    if (parent->getLayoutKind() == FrameLayout::Horizontal)
        return remainingAlong(widget, true);
    return 0;
}

int32_t remainingHeightInParent(const std::shared_ptr<GUIWidget>& widget)
{
    if (!widget || !widget->getParentFrame())
        return 0;
    GUIFrame* parent = widget->getParentFrame();
    if (parent->getLayoutKind() == FrameLayout::Horizontal)
        return parent->getInnerHeight();
    if (parent->getLayoutKind() == FrameLayout::Vertical)
        return remainingAlong(widget, false);
    return 0;
}

void fillRemainingSpace(const std::shared_ptr<GUIWidget>& widget)
{
    if (!widget)
        return;
    widget->setWidth(remainingWidthInParent(widget));
    widget->setHeight(remainingHeightInParent(widget));
}
