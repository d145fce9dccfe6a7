#pragma once

#include "data/AmfRecord.h"

// A chest (static table "chests", known by its key only).
#define CHEST_FIELDS(F)                         \
    F(0, "title", std::string, title)           \
    F(1, "npcItemId", int32_t, npcItemId)       \
    F(2, "backMobile", std::string, backMobile)

class Chest {
    AMF_RECORD(Chest, CHEST_FIELDS)
};
AMF_RECORD_READER(Chest, readChest)
