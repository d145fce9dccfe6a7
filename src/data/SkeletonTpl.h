#pragma once

#include "data/AmfRecord.h"

// A skeleton package of the battle character (static table "skeletons", known
// by its key only). "type" is compared with the OR of the weapon types of the
// character's items.
#define SKELETON_TPL_FIELDS(F)                    \
    F(0, "gender", int32_t, gender)               \
    F(1, "type", int32_t, type)                   \
    F(2, "fileAndroid", std::string, fileAndroid)

class SkeletonTpl {
    AMF_RECORD(SkeletonTpl, SKELETON_TPL_FIELDS)
};
AMF_RECORD_READER(SkeletonTpl, readSkeletonTpl)
