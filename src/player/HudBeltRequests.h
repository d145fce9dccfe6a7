#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// What the player model asks of the HUD's belt strips. The main window
// installs the source once it has built its bottom panel; without it there is
// no HUD belt to ask.
namespace HudBeltRequests {

// One item cell of a belt strip as the HUD shows it.
struct Cell {
    int32_t itemTplId = 0;
    int32_t count = 0;
    bool empty = true;
};

// Fills the cells of the belt strip (the moroks belt's when moroks is set);
// false when the HUD shows no such strip.
using Source = std::function<bool(bool moroks, std::vector<Cell>& cells)>;
void setSource(Source source);
bool getBeltCells(bool moroks, std::vector<Cell>& cells);

} // namespace HudBeltRequests
