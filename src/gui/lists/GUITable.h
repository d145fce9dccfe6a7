#pragma once

#include "gui/core/GUIFrame.h"
#include "engine/ccColor3B.h"

#include <deque>
#include <string>
#include <vector>

class GUILabel;
class Tileset;

// One column of a table.
struct GUITableColumn {
    int32_t width = 0;
    std::string title;
    int32_t labelAlignment = 0;
    int32_t cellAlignment = 0;
};

// One cell: a frame holding one content widget.
class GUITableCell : public GUIFrame {
public:
    ~GUITableCell() override;
    void setContent(const GUIWidgetPtr& content);
    const GUIWidgetPtr& getContent() const { return content_; }

private:
    GUIWidgetPtr content_;
};

// A strip of cells whose widths follow the table's columns.
class GUITableRow : public GUIFrame {
public:
    GUITableRow(int32_t height, const std::deque<GUITableColumn>& columns);
    ~GUITableRow() override;
    std::deque<std::shared_ptr<GUITableCell>> cells;
};

// The header row: one label per column.
class GUITableHeaders : public GUITableRow {
public:
    GUITableHeaders(int32_t height, const std::deque<GUITableColumn>& columns);
    ~GUITableHeaders() override;
    std::string font = "static/data/font/normal_bold.fnt";
    cocos2d::ccColor3B textColor{0, 0, 0};
    std::deque<std::shared_ptr<GUILabel>> labels;
};

// Rows of widgets in fixed columns on a framed panel, with an optional header
// row and striped row backgrounds. The columns always fill the inner width.
class GUITable : public GUIFrame {
public:
    GUITable(const cocos2d::CCSize& size, const std::deque<GUITableColumn>& columns);
    ~GUITable() override;

    void showHeaders();
    void addRow(int32_t height);
    // Throws std::invalid_argument when the widget count differs from the
    // column count; nothing is added then.
    void addRowToBottom(const std::vector<GUIWidgetPtr>& widgets);
    // Throws std::invalid_argument "Column index is out of range".
    void setColumnWidth(unsigned index, int32_t width);
    void fitColumns();

    bool areHeadersShown() const { return headersShown_; }
    int32_t getRowHeight() const { return rowHeight_; }
    const std::deque<GUITableColumn>& getColumns() const { return columns_; }
    const std::deque<std::shared_ptr<GUITableRow>>& getRows() const { return rows_; }
    const std::shared_ptr<GUITableHeaders>& getHeaders() const { return headers_; }

private:
    // Sets the width in every row and header without fitting again.
    void applyColumnWidth(unsigned index, int32_t width);
    void stripe(size_t rowNumber, const std::shared_ptr<GUITableRow>& row);

    bool headersShown_ = false;
    int32_t rowHeight_ = 0;
    std::deque<GUITableColumn> columns_;
    std::deque<std::shared_ptr<GUITableRow>> rows_;
    std::shared_ptr<GUITableHeaders> headers_;
};
