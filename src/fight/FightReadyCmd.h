#pragma once

#include "fight/FightServCmd.h"

// "fightReady": the player declares readiness; sent even before the model
// counts the fight as loaded.
class FightReadyCmd : public FightServCmd {
public:
    FightReadyCmd();
    ~FightReadyCmd() override;

    bool canRun() const override { return true; }
    void complete() override;
};
