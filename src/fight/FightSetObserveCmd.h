#pragma once

#include "fight/FightServCmd.h"

#include <cstdint>
#include <memory>

// "fightSetObserve": the player watches a fighter (persId 0: stops
// watching). A reply with "persId" 0 clears the observed fighter.
class FightSetObserveCmd : public FightServCmd {
public:
    explicit FightSetObserveCmd(int32_t persId);
    ~FightSetObserveCmd() override;

    void complete() override;
};

// Urgent while a fight is loaded.
std::shared_ptr<FightSetObserveCmd> makeFightSetObserveCmd(int32_t persId);
