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

    // The request of the open dialog: who hears the result, the opener's
    // parameters and the seq of the "assault" command awaited (0: none).
    void setRequest(std::function<void()> onResult, EventParams context);
    void setPendingRequest(int32_t seq) { pendingRequest_ = seq < 0 ? 0 : seq; }
    int32_t getPendingRequest() const { return pendingRequest_; }
    const EventParams& getContext() const { return context_; }
    const std::function<void()>& getResultCallback() const { return onResult_; }
    // Fills its list again from the player's items and state.
    void refill() { ++refills_; }
    int32_t getRefills() const { return refills_; }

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
    std::function<void()> onResult_;
    EventParams context_;
    int32_t pendingRequest_ = 0;
    int32_t refills_ = 0;
};
