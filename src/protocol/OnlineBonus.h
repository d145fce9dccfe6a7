#pragma once

#include "data/AmfRecord.h"

// The online bonus state; its order is the reverse of Bonus.
#define ONLINE_BONUS_FIELDS(F) \
    F(0, "time", double, time) \
    F(1, "id", int32_t, id)

class OnlineBonus {
    AMF_RECORD(OnlineBonus, ONLINE_BONUS_FIELDS)
};
AMF_RECORD_READER(OnlineBonus, readOnlineBonus)
