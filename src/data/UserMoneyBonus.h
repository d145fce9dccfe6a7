#pragma once

#include "data/AmfRecord.h"
#include "data/MoneyBonus.h"

// The logged-in player's money bonus, kept by the player model from the
// "moneyBonus" record of the player's state.
#define USER_MONEY_BONUS_PROPERTIES(P)                     \
    P(0, "bonus", int32_t, bonus, Bonus)                   \
    P(1, "expireTime", double, expireTime, ExpireTime)     \
    P(2, "limit", int32_t, limit, Limit)

class UserMoneyBonus {
    AMF_PROPERTY_CLASS(UserMoneyBonus, USER_MONEY_BONUS_PROPERTIES)
public:
    // Takes bonus and expire time every time and the limit when present; a
    // limit of 0 ends the bonus and clears all three.
    void apply(const MoneyBonus& state)
    {
        setBonus(state.bonus());
        setExpireTime(state.expireTime());
        if (state.limit())
            setLimit(*state.limit());
        if (state.limit() && *state.limit() == 0) {
            setBonus(0);
            setExpireTime(0.0);
            setLimit(0);
        }
    }
};
