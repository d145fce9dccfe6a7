#pragma once

#include "data/AmfRecord.h"

// The player's mode switches.
#define MODE_FIELDS(F) \
    F(0, "chatPersonal", bool, chatPersonal) \
    F(1, "noHelmet", bool, noHelmet) \
    F(2, "noAutoObsDragon", bool, noAutoObsDragon) \
    F(3, "langs", int32_t, langs) \
    F(4, "pushFilter", int32_t, pushFilter) \
    F(5, "hideClanInfo", bool, hideClanInfo)

class Mode {
    AMF_RECORD(Mode, MODE_FIELDS)
};
AMF_RECORD_READER(Mode, readMode)
