#pragma once

#include <cstdint>

// The sea fight the player takes part in, if any.
class SeaFightModel {
public:
    static SeaFightModel& instance();

    // Clears the sea-fight state (after a log-out).
    void reset();

    bool inSeaFight = false;
    int32_t fightId = 0;
    double startTime = 0.0;
};
