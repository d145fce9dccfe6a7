#pragma once

#include "fight/FightServCmd.h"

// "summonDragon": the player calls the dragon into the fight. The reply
// names the dragon's fighter ("dragonPersId") and may carry its record
// ("dragon"); success and failure are announced (49, 50).
class SummonDragonCmd : public FightServCmd {
public:
    SummonDragonCmd();
    ~SummonDragonCmd() override;

    void complete() override;
    void fault() override;
};
