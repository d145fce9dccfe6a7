#pragma once

#include "gui/windows/GUIWindow2.h"
#include "player/TargetObjectVO.h"

#include <memory>

// The game-screen window "battles".
class GUIArenaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIArenaWindow> create();

    GUIArenaWindow();

    // A followed task goal's target ("enterToBattle").
    TargetObjectVO followTarget;
    // The battle to select when the window shows its battles, and the id a
    // later opening would select.
    int32_t battleToSelect = 0;
    int32_t deferredBattleId = 0;
    // Selects the battle to select; 0 selects none.
    void selectBattle() { selectedBattle_ = battleToSelect; }
    int32_t getSelectedBattle() const { return selectedBattle_; }
    // The battles of the followed target show their highlight again.
    void refreshTargets() { ++targetRefreshes_; }
    int32_t getTargetRefreshes() const { return targetRefreshes_; }

private:
    int32_t selectedBattle_ = 0;
    int32_t targetRefreshes_ = 0;
};
