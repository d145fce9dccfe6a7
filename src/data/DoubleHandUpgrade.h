#pragma once

#include "data/AmfRecord.h"

// A double-hand upgrade searched by the store's item advice (static table
// "doubleHandUpgrades").
#define DOUBLE_HAND_UPGRADE_FIELDS(F) \
    F(0, "id", int32_t, id)           \
    F(1, "upgrade", int32_t, upgrade) \
    F(2, "from", int32_t, from)       \
    F(3, "to", int32_t, to)

class DoubleHandUpgrade {
    AMF_RECORD(DoubleHandUpgrade, DOUBLE_HAND_UPGRADE_FIELDS)
};
AMF_RECORD_READER(DoubleHandUpgrade, readDoubleHandUpgrade)
