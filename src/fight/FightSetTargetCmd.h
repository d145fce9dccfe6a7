#pragma once

#include "fight/FightServCmd.h"

#include <cstdint>
#include <memory>

// "fightSetTarget": the player targets a fighter of a team (persId 0 drops
// the team's target). The model chose a new target when it made the
// request; a dropped one is applied with the reply. A failure is announced
// (72 with the team).
class FightSetTargetCmd : public FightServCmd {
public:
    FightSetTargetCmd(int32_t persId, int32_t team);
    ~FightSetTargetCmd() override;

    void complete() override;
    void fault() override;
};

// Urgent while a fight is loaded.
std::shared_ptr<FightSetTargetCmd> makeFightSetTargetCmd(int32_t persId, int32_t team);
