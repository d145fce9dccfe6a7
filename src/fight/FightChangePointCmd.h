#pragma once

#include "fight/FightServCmd.h"

#include <cstdint>

// "fightChangePoint": the player moves along a link of the fight graph. On
// success the player's fighter stands on the link's end and the observed
// fighter and both targets are cleared.
class FightChangePointCmd : public FightServCmd {
public:
    explicit FightChangePointCmd(int32_t fightGraphLinkId);
    ~FightChangePointCmd() override;

    void complete() override;
};
