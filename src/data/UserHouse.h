#pragma once

#include "data/AmfRecord.h"

// A storage room held by a player or a clan, keyed by house id in its table.
#define USER_HOUSE_FIELDS(F)          \
    F(0, "rent", double, rent)         \
    F(1, "bought", double, bought)     \
    F(2, "size", int32_t, size)

class UserHouse {
    AMF_RECORD(UserHouse, USER_HOUSE_FIELDS)
};
AMF_RECORD_READER(UserHouse, readUserHouse)
