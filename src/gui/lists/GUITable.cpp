#include "gui/lists/GUITable.h"

#include "app/GuiScale.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"

#include <stdexcept>

namespace table {

const char* const kOutOfRange = "Column index is out of range";
const char* const kRowBackground = "static/data/gui/panels/tableBackground.png";

} // namespace table

GUITableCell::~GUITableCell() = default;

void GUITableCell::setContent(const GUIWidgetPtr& content)
{
    removeAllWidgets(false);
    content_ = content;
    if (content_)
        addWidget(content_, 0, 0.0f);
}

GUITableRow::GUITableRow(int32_t height, const std::deque<GUITableColumn>& columns)
{
    setLayout(FrameLayout::Horizontal, 0);
    const int32_t pad = int32_t(10 * guiScale);
    for (const auto& column : columns) {
        auto cell = std::make_shared<GUITableCell>();
        cell->setSize(column.width, height);
        cell->setPadding(pad, pad, pad, pad);
        cell->setLayout(FrameLayout::Horizontal, 0);
        cell->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
        cell->init_construct();
        cell->setChildAlignment(column.cellAlignment);
        cells.push_back(cell);
        addWidget(cell, 0, 0.0f);
    }
    setHeight(height);
    setAutoWidth(true);
}

GUITableRow::~GUITableRow() = default;

GUITableHeaders::GUITableHeaders(int32_t height, const std::deque<GUITableColumn>& columns)
    : GUITableRow(height, columns)
{
}

GUITableHeaders::~GUITableHeaders() = default;

GUITable::GUITable(const cocos2d::CCSize& size, const std::deque<GUITableColumn>& columns)
    : GUIFrame(size)
    , rowHeight_(int32_t(116 * guiScale))
    , columns_(columns)
{
    const int32_t h = int32_t(6 * guiScale);
    const int32_t v = int32_t(4 * guiScale);
    setPadding(h, v, h, v);
    fitColumns();
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    attachNode(createNineSliceTileset(0, "static/data/gui/panels/ListFrame", 8));
}

GUITable::~GUITable() = default;

void GUITable::stripe(size_t rowNumber, const std::shared_ptr<GUITableRow>& row)
{
    auto background = row->getAttachedNode(0);
    if (!background)
        return;
    const bool even = rowNumber % 2 == 0;
    // The header row, always opaque, counts as the first stripe.
    const bool opaque = headersShown_ ? even : !even;
    background->setOpacity(opaque ? 255 : 128);
}

void GUITable::showHeaders()
{
    if (headersShown_)
        return;
    headersShown_ = true;
    auto headers = std::make_shared<GUITableHeaders>(rowHeight_, columns_);
    for (size_t i = 0; i < columns_.size(); ++i) {
        const auto& column = columns_[i];
        auto label = GUILabel::create(column.title, headers->font, column.width, column.labelAlignment, false);
        label->setColor(headers->textColor);
        headers->labels.push_back(label);
        headers->cells[i]->setContent(label);
        headers->cells[i]->setChildAlignment(WidgetAlign::Left | WidgetAlign::CenterY);
        headers->cells[i]->setAutoHeight(true);
    }
    headers->setAutoHeight(true);
    headers->init_construct();
    headers_ = headers;
    headers_->attachNode(createSingleTileset(table::kRowBackground));
    // Order 0 puts the header after every row in the container, which the
    // bottom-up layout shows on top, also when rows were added before it.
    addWidget(headers_, 0, 0.0f);
    for (size_t k = 0; k < rows_.size(); ++k)
        stripe(k + 1, rows_[k]);
}

void GUITable::addRow(int32_t height)
{
    auto row = std::make_shared<GUITableRow>(height, columns_);
    row->init_construct();
    row->attachNode(createSingleTileset(table::kRowBackground));
    addWidget(row, getChildCount(), 0.0f);
    rows_.push_back(row);
    stripe(rows_.size(), row);
}

void GUITable::addRowToBottom(const std::vector<GUIWidgetPtr>& widgets)
{
    if (widgets.size() != columns_.size())
        throw std::invalid_argument("addRowToBottom widgets.size() must be equal to table columns count");
    addRow(rowHeight_);
    const auto& row = rows_.back();
    for (size_t i = 0; i < widgets.size(); ++i)
        row->cells[i]->setContent(widgets[i]);
}

void GUITable::applyColumnWidth(unsigned index, int32_t width)
{
    if (index >= columns_.size())
        throw std::invalid_argument(table::kOutOfRange);
    columns_[index].width = width;
    for (const auto& row : rows_) {
        if (index >= row->cells.size())
            throw std::invalid_argument(table::kOutOfRange);
        row->cells[index]->setWidth(width);
    }
    if (headersShown_ && headers_) {
        if (index >= headers_->cells.size() || index >= headers_->labels.size())
            throw std::invalid_argument(table::kOutOfRange);
        headers_->cells[index]->setWidth(width);
        const auto& label = headers_->labels[index];
        label->setTextWithLayout(label->getText(), width, columns_[index].labelAlignment, false);
    }
}

void GUITable::setColumnWidth(unsigned index, int32_t width)
{
    applyColumnWidth(index, width);
    fitColumns();
}

void GUITable::fitColumns()
{
    if (columns_.empty())
        return;
    // One pass reaches the state that re-entering the fit from every width
    // change would: columns keep their width while they fit, the first that
    // does not gets the rest, and what is left over goes to the last one.
    int64_t free = getInnerWidth();
    for (unsigned i = 0; i < columns_.size(); ++i) {
        if (columns_[i].width > free)
            applyColumnWidth(i, int32_t(std::max<int64_t>(free, 0)));
        free -= columns_[i].width;
    }
    if (free > 0) {
        const unsigned last = unsigned(columns_.size() - 1);
        applyColumnWidth(last, int32_t(std::min<int64_t>(int64_t(columns_[last].width) + free, INT32_MAX)));
    }
}
