#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUILabel;

// The repair window "repairWindow": the item cell, its state, the repair cost
// and the early-repair warning.
class GUIRepairWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIRepairWindow> create();

    GUIRepairWindow();

    void buildContent();

private:
    GUIFramePtr content_;
    std::shared_ptr<GUILabel> stateLabel_;
    std::shared_ptr<GUILabel> costLabel_;
    std::shared_ptr<GUILabel> warningLabel_;
    bool repairing_ = false;
};
