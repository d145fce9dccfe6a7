#pragma once

#include "data/AmfRecord.h"

// A group of looks (static table "lookGroups"); a character wears at most one
// look per group, drawn in the group's layer.
#define LOOK_GROUP_FIELDS(F)                          \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "pictureMobile", std::string, pictureMobile) \
    F(3, "order", int32_t, order)                     \
    F(4, "layer", int32_t, layer)                     \
    F(5, "painted", bool, painted)                    \
    F(6, "tinted", bool, tinted)

class LookGroup {
    AMF_RECORD(LookGroup, LOOK_GROUP_FIELDS)
};
AMF_RECORD_READER(LookGroup, readLookGroup)
