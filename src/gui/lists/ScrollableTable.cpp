#include "gui/lists/ScrollableTable.h"

#include "app/GuiScale.h"
#include "gui/core/LayoutFill.h"
#include "gui/core/Tileset.h"
#include "gui/widgets/GUILazySprite.h"

#include <algorithm>
#include <cmath>

namespace Gui {
namespace ScrollableTable {

Widget::Widget(int32_t width, int32_t rows, std::function<GUIWidgetPtr()> markerFactory)
    : rows_(std::max(rows, 1))
    , markerFactory_(std::move(markerFactory))
{
    setupWidgets(width);
}

Widget::~Widget() = default;

GUIWidgetPtr& Widget::getMarker()
{
    if (!marker_)
        marker_ = markerFactory_();
    return marker_;
}

int32_t Widget::cellCount() const
{
    return cellContainer_ && cellContainer_->getChildCount() > 0 ? cellContainer_->getChildCount() - 1 : 0;
}

void Widget::setupWidgets(int32_t width)
{
    const GUIWidgetPtr& marker = getMarker();
    const int32_t mw = marker ? marker->getWidth() : 0;
    const int32_t mh = marker ? marker->getHeight() : 0;
    setSize(width, int32_t(float(rows_) * std::max(1.0f, float(mh) - 10 * guiScale) + 40 * guiScale));
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);

    cellArea_ = GUIFrame::create();
    cellArea_->init_construct();
    TilesetPtr background = createNineSliceTileset(0, "static/data/gui/tilesets/double_colored/double_colored_back_", 8);

    std::weak_ptr<Detail::ButtonWidget> weakLeft;
    std::weak_ptr<Detail::ButtonWidget> weakRight;
    leftButton_ = Detail::ButtonWidget::create(0);
    leftButton_->init_construct();
    leftButton_->setSize(background ? background->getLeftWidth() : 0, getInnerHeight());
    weakLeft = leftButton_;
    leftButton_->setCallback([this, weakLeft] {
        if (!scrollBy(-1))
            if (auto b = weakLeft.lock())
                b->stopRepeat();
    });

    cellContainer_ = GUIFrame::create();
    cellContainer_->init_construct();
    cellContainer_->setLayout(FrameLayout::Horizontal, 0);
    cellContainer_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    cellContainer_->setAutoWidth(true);
    cellContainer_->setHeight(getInnerHeight());
    cellContainer_->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    cellArea_->addWidget(cellContainer_, 0, 0.0f);

    rightButton_ = Detail::ButtonWidget::create(1);
    rightButton_->init_construct();
    rightButton_->setSize(background ? background->getRightWidth() : 0, getInnerHeight());
    weakRight = rightButton_;
    rightButton_->setCallback([this, weakRight] {
        if (!scrollBy(1))
            if (auto b = weakRight.lock())
                b->stopRepeat();
    });

    addWidget(leftButton_, 0, 0.0f);
    addWidget(cellArea_, 0, 0.0f);
    addWidget(rightButton_, 0, 0.0f);
    fillRemainingSpace(cellArea_);
    attachNode(background);

    const float columnWidth = std::max(1.0f, float(mw) - 20 * guiScale);
    visibleColumns_ = std::max(int32_t(float(cellArea_->getInnerWidth()) / columnWidth), 1);
    scrollBy(0);
    marker_.reset();
    cellContainer_->removeAllWidgets(false);
}

bool Widget::scrollBy(long d)
{
    const int64_t cells = cellCount();
    const int64_t totalColumns = (cells + rows_ - 1) / rows_;
    const int64_t lastFirst = std::max<int64_t>(0, totalColumns - visibleColumns_);
    const int64_t requested = int64_t(firstColumn) + d;
    firstColumn = int32_t(std::clamp<int64_t>(requested, 0, lastFirst));
    leftButton_->setAtEnd(firstColumn == 0);
    rightButton_->setAtEnd(firstColumn == lastFirst);

    const float s = guiScale;
    const float w = (float(cellArea_->getInnerWidth()) - 40 * s) / float(visibleColumns_);
    const float h = (float(cellContainer_->getInnerHeight()) - 40 * s) / float(rows_);
    const int64_t from = int64_t(rows_) * firstColumn + 1;
    const int64_t to = from + int64_t(rows_) * visibleColumns_;
    const auto children = cellContainer_->getChildren();
    int32_t shown = 0;
    for (size_t i = 1; i < children.size(); ++i) {
        const GUIWidgetPtr& cell = children[i];
        const bool visible = int64_t(i) >= from && int64_t(i) < to;
        cell->setVisible(visible);
        if (visible) {
            const int32_t r = shown % rows_;
            const int32_t c = (shown + rows_) / rows_; // ceil((n + 1) / rows)
            ++shown;
            cell->setIgnoredByLayout(true);
            cell->setSize(int32_t(w), int32_t(h));
            cell->setPosition(int32_t(20 * s + (float(c) - 0.5f) * w),
                              int32_t(20 * s + float(rows_ - 1 - r) * h + h / 2), WidgetAlign::CenterX | WidgetAlign::CenterY);
            if (cell == selectedCell_)
                selectCell(cell);
        } else {
            cell->setPosition(0, 0, WidgetAlign::CenterX | WidgetAlign::CenterY);
            if (cell == selectedCell_ && marker_)
                marker_->setVisible(false);
        }
    }
    return requested >= 0 && requested <= lastFirst;
}

void Widget::addCell(const GUIWidgetPtr& cell)
{
    if (!cell)
        return;
    const GUIWidgetPtr& marker = getMarker();
    if (marker && !marker->getParent()) {
        marker->setIgnoredByLayout(true);
        marker->setVisible(false);
        cellContainer_->addWidget(marker, 0, 0.0f);
    }
    const float s = guiScale;
    cell->setIgnoredByLayout(true);
    cell->setSize(int32_t((float(cellArea_->getInnerWidth()) - 40 * s) / float(visibleColumns_)),
                  int32_t((float(cellContainer_->getInnerHeight()) - 40 * s) / float(rows_)));
    cell->setPosition(0, 0, WidgetAlign::CenterX | WidgetAlign::CenterY);
    cellContainer_->addWidget(cell, 0, 0.0f);
    scrollBy(0);
}

void Widget::selectCell(const GUIWidgetPtr& cell)
{
    if (!cell || cell->getParentFrame() != cellContainer_.get())
        return;
    selectedCell_ = cell;
    cellContainer_->selectChild(cell);
    const GUIWidgetPtr& marker = getMarker();
    if (!marker)
        return;
    marker->setPosition(cell->getX(), cell->getY(), WidgetAlign::CenterX | WidgetAlign::CenterY);
    marker->setVisible(true);
}

} // namespace ScrollableTable
} // namespace Gui
