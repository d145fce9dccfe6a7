#pragma once

#include "data/AmfRecord.h"

// The game-wide names of logged actions (static table "logConst", one
// record): action name -> numeric code, the codes that key "userlogActCodes".
#define LOG_CONST_FIELDS(F)                   \
    F(0, "actCode", AmfMap<int32_t>, actCode)

class LogConst {
    AMF_RECORD(LogConst, LOG_CONST_FIELDS)
};
AMF_RECORD_READER(LogConst, readLogConst)
