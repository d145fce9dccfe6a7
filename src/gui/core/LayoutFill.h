#pragma once

#include <cstdint>
#include <memory>

class GUIWidget;

// The space a widget's parent layout leaves over: in a row the free width, in
// a column the free height, across the layout the parent's inner size. 0 for
// no widget, no parent or any other layout kind; never negative.
int32_t remainingWidthInParent(const std::shared_ptr<GUIWidget>& widget);
int32_t remainingHeightInParent(const std::shared_ptr<GUIWidget>& widget);
// Sizes the widget to both.
void fillRemainingSpace(const std::shared_ptr<GUIWidget>& widget);
