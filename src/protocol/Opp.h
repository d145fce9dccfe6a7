#pragma once

#include "data/User.h"

// The partner's side of a trade.
#define OPP_FIELDS(F) \
    F(0, "user", User, user) \
    F(1, "money", int32_t, money) \
    F(2, "note", std::string, note) \
    F(3, "confirm", bool, confirm)

class Opp {
    AMF_RECORD(Opp, OPP_FIELDS)
};
AMF_RECORD_READER(Opp, readOpp)
