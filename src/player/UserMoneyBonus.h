#pragma once

#include <cstdint>

// The player's money bonus.
class UserMoneyBonus {
public:
    int32_t getBonus() const { return bonus; }

    int32_t bonus = 0;
};
