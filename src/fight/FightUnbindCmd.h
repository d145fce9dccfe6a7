#pragma once

#include "fight/FightServCmd.h"

// "fightUnbind": the player leaves the pair.
class FightUnbindCmd : public FightServCmd {
public:
    FightUnbindCmd();
    ~FightUnbindCmd() override;
};
