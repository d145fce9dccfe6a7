#pragma once

#include "data/AmfRecord.h"

// A skin tint a character can take (static table "skinTints"); the dress room
// finds a tint by comparing "color".
#define SKIN_TINT_FIELDS(F)                  \
    F(0, "id", int32_t, id)                  \
    F(1, "color", HtmlColor, color)          \
    F(2, "order", double, order)             \
    F(3, "defaultColor", bool, defaultColor)

class SkinTint {
    AMF_RECORD(SkinTint, SKIN_TINT_FIELDS)
};
AMF_RECORD_READER(SkinTint, readSkinTint)
