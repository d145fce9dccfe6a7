#pragma once

#include "gui/windows/GUIWindow2.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

class GUILabel;

// The attack dialog "attackUserDialog": a status line under three rows and a
// column that its own code fills when it opens.
class GUIAttackUserDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAttackUserDialog> create();

    GUIAttackUserDialog();

    const std::shared_ptr<GUILabel>& getStatusLabel() const { return statusLabel_; }
    const std::array<GUIFramePtr, 3>& getRows() const { return rows_; }
    const GUIFramePtr& getColumn() const { return column_; }

private:
    int32_t targetKind_ = 0;
    std::unordered_map<int32_t, GUIWidgetPtr> optionsById_;
    std::shared_ptr<GUILabel> statusLabel_;
    GUIWidgetPtr target_;
    std::array<GUIFramePtr, 3> rows_;
    GUIFramePtr column_;
    GUIWidgetPtr attackButton_;
    std::map<int32_t, GUIWidgetPtr> optionButtons_;
    std::function<void()> onAttack_;
};
