#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUIItemCell;
class GUILabel;
class GUIItemCells;
using GUIItemCellsPtr = std::shared_ptr<GUIItemCells>;

// A grid of item cells (columns x rows, filled row by row from the top left)
// bound to one place of the player's items. Cells fill from the first; a filled cell shows an item template and its count (0 for
// a placeholder of a used-up entry). In hot-key mode the first ten cells of
// a belt or quick-access place carry the labels "1" to "9" and "0".
class GUIItemCells : public GUIFrame {
public:
    static GUIItemCellsPtr create(const std::string& image, int32_t columns, int32_t rows, const std::string& place);
    GUIItemCells(const std::string& image, int32_t columns, int32_t rows, const std::string& place);
    ~GUIItemCells() override;

    const std::string& getPlace() const { return place_; }
    // Binds the row to another place and empties it.
    void setPlace(const std::string& place);
    // Empties every cell.
    void refresh();
    // Every cell shows its marks (the automatic-use mark) again.
    void refreshMarks() { ++markRefreshes_; }
    int32_t getMarkRefreshes() const { return markRefreshes_; }
    // Puts the template with its count into the first empty cell; false when
    // every cell is filled.
    bool addItem(int32_t itemTplId, int32_t count);
    int32_t filledCount() const;
    // Sum over the filled cells of count x the template's "weight".
    int64_t spaceUsed() const;
    int32_t cellCount() const { return int32_t(slots_.size()); }
    int32_t getColumns() const { return columns_; }
    int32_t getRows() const { return rows_; }
    // The cell at the index (empty outside the grid).
    std::shared_ptr<GUIItemCell> cellAt(int32_t index) const;

    // The title and colour name of every cell's default action button.
    void setCellTexts(const std::string& title, const std::string& colorName);
    // The display mode of every cell.
    void setCellsMode(int32_t mode);
    // Every cell reports its actions to the target.
    void setCellsActionTarget(GUIWidget* target, int32_t id);
    int32_t tplAt(int32_t index) const;
    int32_t countAt(int32_t index) const;

    void setHotKeys(bool on);
    bool hasHotKeys() const { return hotKeys_; }
    // The label text of the cell in hot-key mode ("" when it has none).
    std::string hotKeyLabel(int32_t index) const;
    // Activates the filled cell whose hot-key label is the character; the
    // index activated or -1.
    int32_t activateHotKey(char symbol);
    // Runs for every activation with the cell's index and template.
    void setActivationHandler(std::function<void(int32_t index, int32_t itemTplId)> handler)
    {
        activation_ = std::move(handler);
    }

    // Enables a filled cell exactly while its count is above 0.
    void updateCellStates();

private:
    int32_t markRefreshes_ = 0;
    struct Slot {
        std::shared_ptr<GUIItemCell> cell;
        std::shared_ptr<GUILabel> hotLabel;
        int32_t itemTplId = 0;
        int32_t count = 0;
        bool filled = false;
    };
    void updateHotLabels();

    std::string place_;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<Slot> slots_;
    std::function<void(int32_t, int32_t)> activation_;
    bool hotKeys_ = false;
};
