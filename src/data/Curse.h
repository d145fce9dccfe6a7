#pragma once

#include "data/AmfRecord.h"

// A curse and the item template of its scroll (static table "curses"). Its
// "order" is a double, unlike an item group's.
#define CURSE_FIELDS(F)                    \
    F(0, "id", int32_t, id)                \
    F(1, "itemTplId", int32_t, itemTplId)  \
    F(2, "order", double, order)

class Curse {
    AMF_RECORD(Curse, CURSE_FIELDS)
};
AMF_RECORD_READER(Curse, readCurse)
