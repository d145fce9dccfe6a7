#pragma once

#include "fight/FightServCmd.h"

// "completeTurn": the player ends the turn. A failure is announced (37).
class CompleteTurnCmd : public FightServCmd {
public:
    CompleteTurnCmd();
    ~CompleteTurnCmd() override;

    void fault() override;
};
