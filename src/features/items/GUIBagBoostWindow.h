#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

// The backpack-overload window "bagBoostWindow", offering the boost item the
// server names.
class GUIBagBoostWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBagBoostWindow> create();

    GUIBagBoostWindow();

    int32_t getBoostItemTplId() const { return boostItemTplId_; }

private:
    int32_t boostItemTplId_ = 0;
    int32_t itemIndex_ = -1;
    int32_t count_ = 0;
    GUIWidgetPtr text_;
    GUIWidgetPtr itemCell_;
    GUIWidgetPtr price_;
    GUIWidgetPtr buyButton_;
    GUIWidgetPtr useButton_;
    GUIWidgetPtr cancelButton_;
    GUIWidgetPtr content_;
};
