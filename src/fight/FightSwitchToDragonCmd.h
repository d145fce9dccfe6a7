#pragma once

#include "fight/FightServCmd.h"

// "fightSwitchToDragon": the player fights on as the dragon.
class FightSwitchToDragonCmd : public FightServCmd {
public:
    FightSwitchToDragonCmd();
    ~FightSwitchToDragonCmd() override;
};
