#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUILabel;
class ItemData;

// The repair window "repairWindow": the item cell, its state, the repair cost
// and the early-repair warning.
class GUIRepairWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRepairWindow> create();

    GUIRepairWindow();

    void buildContent();

    // The item the window repairs (a copy) and how it was opened (1: from
    // the broken-item tile, repair and put on).
    void setItem(const ItemData& item, int32_t mode);
    const ItemData& getItem() const;
    int32_t getMode() const { return mode_; }

private:
    std::unique_ptr<ItemData> item_;
    int32_t mode_ = 0;
    GUIFramePtr content_;
    std::shared_ptr<GUILabel> stateLabel_;
    std::shared_ptr<GUILabel> costLabel_;
    std::shared_ptr<GUILabel> warningLabel_;
    bool repairing_ = false;
};
