#pragma once

#include "data/AmfRecord.h"

// A player attribute, a named counter that results award and panels show
// (static table "attrs", keyed by the attribute's name). "code" names the
// counter whose value is shown.
#define ATTR_FIELDS(F)                         \
    F(0, "title", std::string, title)          \
    F(1, "icon", std::string, icon)            \
    F(2, "code", std::string, code)            \
    F(3, "groupId", int32_t, groupId)          \
    F(4, "visibility", bool, visibility)       \
    F(5, "visibilityExt", bool, visibilityExt) \
    F(6, "reputation", bool, reputation)

class Attr {
    AMF_RECORD(Attr, ATTR_FIELDS)
};
AMF_RECORD_READER(Attr, readAttr)
