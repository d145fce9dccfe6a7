#pragma once

#include "data/AmfRecord.h"

// A language of the game (static table "langs"); not the "langs" group of the
// named constants.
#define LANG_FIELDS(F)                  \
    F(0, "code", std::string, code)     \
    F(1, "parentId", int32_t, parentId) \
    F(2, "flag", std::string, flag)

class Lang {
    AMF_RECORD(Lang, LANG_FIELDS)
};
AMF_RECORD_READER(Lang, readLang)
