#pragma once

#include "data/AmfRecord.h"

// How a clan chest ledger line of one action code is worded and coloured
// (static table "userlogActCodes", keyed by the code). "text" is a server
// format text: it only ever goes through safeFormat. A "color" of 0 leaves the
// colour to the ledger.
#define USERLOG_ACT_CODE_FIELDS(F)    \
    F(0, "title", std::string, title) \
    F(1, "text", std::string, text)   \
    F(2, "color", int32_t, color)     \
    F(3, "code", int32_t, code)

class UserlogActCode {
    AMF_RECORD(UserlogActCode, USERLOG_ACT_CODE_FIELDS)
};
AMF_RECORD_READER(UserlogActCode, readUserlogActCode)
