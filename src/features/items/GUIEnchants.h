#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The enchant window "enchants"; its pages are built by its own code.
class GUIEnchants : public GUIWindow2 {
public:
    static std::shared_ptr<GUIEnchants> create();

    GUIEnchants();

    // The selection the meta actions work on: the item (empty: none), the
    // row of its meta and the meta's item template.
    void select(const std::string& itemId, int32_t row, int32_t metaTplId);
    const std::string& getSelectedItemId() const { return selectedItemId_; }
    int32_t getSelectedRow() const { return selectedRow_; }
    int32_t getSelectedMetaTplId() const { return selectedMetaTplId_; }

private:
    GUIWidgetPtr sheet_;
    GUIWidgetPtr itemCell_;
    GUIWidgetPtr slots_;
    GUIWidgetPtr metas_;
    int64_t itemId_ = 0;
    std::string selectedItemId_;
    int32_t selectedRow_ = 0;
    int32_t selectedMetaTplId_ = 0;
};
