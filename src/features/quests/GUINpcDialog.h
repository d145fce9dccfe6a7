#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <unordered_map>

// The NPC dialog "npcDialog": a separate-layer window without a help button,
// sized and filled by its own code when it opens.
class GUINpcDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUINpcDialog> create();

    GUINpcDialog();

    // The tag of the dialog row treated as current; -1 for none.
    int32_t getCurrentItemTag() const { return currentItemTag_; }
    // The player's quest history changed.
    void refreshQuestHistory() { ++historyRefreshes_; }
    int32_t getHistoryRefreshes() const { return historyRefreshes_; }

private:
    GUIWidgetPtr picture_;
    GUIWidgetPtr nameLabel_;
    GUIWidgetPtr text_;
    GUIWidgetPtr answers_;
    GUIWidgetPtr content_;
    GUIWidgetPtr scroll_;
    GUIWidgetPtr rewards_;
    int32_t currentItemTag_ = -1;
    std::unordered_map<int32_t, GUIWidgetPtr> rowsByTag_;
    std::unordered_map<int32_t, int32_t> actionsByTag_;
    int32_t historyRefreshes_ = 0;
};
