#pragma once

#include "data/Money.h"

// The clan's deposit limits.
#define LIMITS_FIELDS(F) \
    F(0, "money", Money, money)

class Limits {
    AMF_RECORD(Limits, LIMITS_FIELDS)
};
AMF_RECORD_READER(Limits, readLimits)
