#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The unique-item purchase window "uniqueItemBuyWindow", two thirds of the
// screen wide and centred.
class GUIUniqueItemBuyWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIUniqueItemBuyWindow> create();

    GUIUniqueItemBuyWindow();

private:
    GUIWidgetPtr content_;
};
