#pragma once

#include "data/AmfRecord.h"

// An informational entry of a player level (static table "levelsInfo"); the
// entries of one level are those whose "level" equals it.
#define LEVEL_INFO_FIELDS(F)         \
    F(0, "id", int32_t, id)          \
    F(1, "level", int32_t, level)    \
    F(2, "icon", std::string, icon)  \
    F(3, "text", std::string, text)  \
    F(4, "link", std::string, link)  \
    F(5, "order", int32_t, order)

class LevelInfo {
    AMF_RECORD(LevelInfo, LEVEL_INFO_FIELDS)
};
AMF_RECORD_READER(LevelInfo, readLevelInfo)
