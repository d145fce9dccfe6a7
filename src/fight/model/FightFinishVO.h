#pragma once

#include <cstdint>

// How a fight ended: the winning side (1 or 2) of the "fightFinish" event.
class FightFinishVO {
public:
    virtual ~FightFinishVO() = default;
    virtual const int32_t& getWinnerTeam() const { return winnerTeam; }
    virtual void setWinnerTeam(const int32_t* value)
    {
        if (value)
            winnerTeam = *value;
    }

    int32_t winnerTeam = 0;
};
