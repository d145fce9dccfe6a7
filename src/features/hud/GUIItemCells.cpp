#include "features/hud/GUIItemCells.h"

#include "data/ItemTpl.h"
#include "data/World.h"
#include "features/hud/GUIItemCell.h"
#include "gui/text/GUILabel.h"

#include <algorithm>

namespace gui_item_cells {

bool hotKeyPlace(const std::string& place)
{
    return place == "belt" || place == "belt2" || place == "linked" || place == "linked2" || place == "moroksBelt";
}

} // namespace gui_item_cells

GUIItemCellsPtr GUIItemCells::create(const std::string& image, int32_t columns, int32_t rows, const std::string& place)
{
    auto cells = std::make_shared<GUIItemCells>(image, columns, rows, place);
    cells->init_construct();
    return cells;
}

GUIItemCells::GUIItemCells(const std::string& image, int32_t columns, int32_t rows, const std::string& place)
    : place_(place)
{
    // At most 256 cells, whatever the caller asks.
    columns_ = std::clamp(columns, 0, 256);
    rows_ = std::clamp(rows, 1, 256);
    if (int64_t(columns_) * rows_ > 256)
        rows_ = columns_ == 0 ? 1 : std::max(1, 256 / columns_);
    const int32_t count = columns_ * rows_;
    const int32_t perRow = columns_;
    int32_t cellW = 0;
    int32_t cellH = 0;
    for (int32_t i = 0; i < count; ++i) {
        Slot slot;
        slot.cell = GUIItemCell::create(image, "static/data/font/small_bold.fnt", "");
        cellW = slot.cell->getWidth();
        cellH = slot.cell->getHeight();
        slot.cell->setIgnoredByLayout(true);
        slot.cell->setTouchEnabled(false);
        addWidget(slot.cell, 0, 0.0f);
        slots_.push_back(slot);
    }
    const int32_t rowCount = perRow == 0 ? 0 : (count + perRow - 1) / perRow;
    setSize(perRow * cellW, rowCount * cellH);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t col = perRow == 0 ? 0 : i % perRow;
        const int32_t row = perRow == 0 ? 0 : i / perRow;
        slots_[size_t(i)].cell->setPosition(col * cellW, (rowCount - 1 - row) * cellH, 0x24);
    }
}

GUIItemCells::~GUIItemCells() = default;

std::shared_ptr<GUIItemCell> GUIItemCells::cellAt(int32_t index) const
{
    return index >= 0 && size_t(index) < slots_.size() ? slots_[size_t(index)].cell : nullptr;
}

void GUIItemCells::setCellTexts(const std::string& title, const std::string& colorName)
{
    for (Slot& slot : slots_) {
        slot.cell->setTitle(title);
        slot.cell->setTitleColorName(colorName);
    }
}

void GUIItemCells::setCellsMode(int32_t mode)
{
    for (Slot& slot : slots_)
        slot.cell->setMode(mode);
}

void GUIItemCells::setCellsActionTarget(GUIWidget* target, int32_t id)
{
    for (Slot& slot : slots_)
        slot.cell->setActionTarget(target, id);
}

void GUIItemCells::setPlace(const std::string& place)
{
    place_ = place;
    refresh();
    updateHotLabels();
}

void GUIItemCells::refresh()
{
    for (Slot& slot : slots_) {
        slot.itemTplId = 0;
        slot.count = 0;
        slot.filled = false;
        slot.cell->setItemTplId(0);
        slot.cell->setTouchEnabled(false);
    }
}

bool GUIItemCells::addItem(int32_t itemTplId, int32_t count)
{
    for (Slot& slot : slots_) {
        if (slot.filled)
            continue;
        slot.filled = true;
        slot.itemTplId = itemTplId;
        slot.count = count;
        slot.cell->setItemTplId(itemTplId);
        return true;
    }
    return false;
}

int32_t GUIItemCells::filledCount() const
{
    return int32_t(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.filled; }));
}

int64_t GUIItemCells::spaceUsed() const
{
    const auto& tpls = World::instance().getItemTpls();
    int64_t used = 0;
    for (const Slot& slot : slots_) {
        if (!slot.filled)
            continue;
        const auto it = tpls.find(slot.itemTplId);
        if (it != tpls.end())
            used += int64_t(slot.count) * int64_t(it->second.weight());
    }
    return used;
}

int32_t GUIItemCells::tplAt(int32_t index) const
{
    return index >= 0 && index < int32_t(slots_.size()) ? slots_[size_t(index)].itemTplId : 0;
}

int32_t GUIItemCells::countAt(int32_t index) const
{
    return index >= 0 && index < int32_t(slots_.size()) ? slots_[size_t(index)].count : 0;
}

void GUIItemCells::setHotKeys(bool on)
{
    if (hotKeys_ == on)
        return;
    hotKeys_ = on;
    updateHotLabels();
}

std::string GUIItemCells::hotKeyLabel(int32_t index) const
{
    if (!hotKeys_ || !gui_item_cells::hotKeyPlace(place_) || index < 0 || index >= 10 ||
        index >= int32_t(slots_.size()))
        return std::string();
    return std::string(1, index == 9 ? '0' : char('1' + index));
}

void GUIItemCells::updateHotLabels()
{
    for (int32_t i = 0; i < int32_t(slots_.size()); ++i) {
        Slot& slot = slots_[size_t(i)];
        const std::string text = hotKeyLabel(i);
        if (text.empty()) {
            if (slot.hotLabel) {
                slot.cell->removeWidget(slot.hotLabel);
                slot.hotLabel.reset();
            }
            continue;
        }
        if (!slot.hotLabel) {
            slot.hotLabel = GUILabel::create(text, "static/data/font/small_bold.fnt");
            slot.hotLabel->setIgnoredByLayout(true);
            slot.cell->addWidget(slot.hotLabel, 0, 2.0f);
            slot.hotLabel->setPosition(4, slot.cell->getHeight() - 2, 0x14);
        }
    }
}

int32_t GUIItemCells::activateHotKey(char symbol)
{
    for (int32_t i = 0; i < int32_t(slots_.size()) && i < 10; ++i) {
        const std::string label = hotKeyLabel(i);
        if (label.empty() || label[0] != symbol)
            continue;
        const Slot& slot = slots_[size_t(i)];
        if (!slot.filled)
            return -1;
        if (activation_)
            activation_(i, slot.itemTplId);
        return i;
    }
    return -1;
}

void GUIItemCells::updateCellStates()
{
    for (Slot& slot : slots_)
        slot.cell->setTouchEnabled(slot.filled && slot.count > 0);
}
