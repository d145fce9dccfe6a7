#pragma once

#include "gui/lists/ScrollableTableButton.h"

#include <functional>

namespace Gui {
namespace ScrollableTable {

// A strip of equal cells in a fixed number of rows, filled column by column,
// showing as many columns as fit between two hold-to-repeat arrows, with a
// selection marker made by the owner's factory.
class Widget : public GUIFrame {
public:
    Widget(int32_t width, int32_t rows, std::function<GUIWidgetPtr()> markerFactory);
    ~Widget() override;

    void addCell(const GUIWidgetPtr& cell);
    // Moves the first shown column; false when the move was cut at an end.
    bool scrollBy(long columns);
    void selectCell(const GUIWidgetPtr& cell);
    // Made by the factory on first use; an empty factory throws
    // std::bad_function_call.
    GUIWidgetPtr& getMarker();

    int32_t firstColumn = 0;

    int32_t getVisibleColumns() const { return visibleColumns_; }
    int32_t getRows() const { return rows_; }
    const GUIFramePtr& getCellArea() const { return cellArea_; }
    const GUIFramePtr& getCellContainer() const { return cellContainer_; }
    const std::shared_ptr<Detail::ButtonWidget>& getLeftButton() const { return leftButton_; }
    const std::shared_ptr<Detail::ButtonWidget>& getRightButton() const { return rightButton_; }
    const GUIWidgetPtr& getSelectedCell() const { return selectedCell_; }

private:
    void setupWidgets(int32_t width);
    int32_t cellCount() const;

    int32_t visibleColumns_ = 1;
    int32_t rows_ = 1;
    std::function<GUIWidgetPtr()> markerFactory_;
    GUIWidgetPtr marker_;
    GUIFramePtr cellArea_;
    std::shared_ptr<Detail::ButtonWidget> leftButton_;
    GUIFramePtr cellContainer_;
    std::shared_ptr<Detail::ButtonWidget> rightButton_;
    GUIWidgetPtr selectedCell_;
};

} // namespace ScrollableTable
} // namespace Gui
