#pragma once

#include <cstdint>

class GUIWidget;

// Hangs a panel from the lower edge of the top panel: at x = half the game
// screen's width + dx, y = its height - the top panel's height (the top edge
// without a top panel), with the given alignment. Nothing without a game
// screen.
void hangUnderTopPanel(GUIWidget& widget, int32_t dx, int32_t align);
