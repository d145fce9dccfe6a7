#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The enchant window "enchants"; its pages are built by its own code.
class GUIEnchants : public GUIWindow2 {
public:
    static std::shared_ptr<GUIEnchants> create();

    GUIEnchants();

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr itemCell_;
    GUIWidgetPtr slots_;
    GUIWidgetPtr metas_;
    int64_t itemId_ = 0;
};
