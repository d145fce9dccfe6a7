#pragma once

#include "data/AmfRecord.h"

// An animated map object (static table "areaObjects"). It has no "id": the
// table key is its id. A present "swfMobile" replaces "swf".
#define AREA_OBJECT_FIELDS(F)                                   \
    F(0, "swf", std::string, swf)                               \
    F(1, "title", std::string, title)                           \
    F(2, "swfMobile", boost::optional<std::string>, swfMobile)

class AreaObject {
    AMF_RECORD(AreaObject, AREA_OBJECT_FIELDS)
};
AMF_RECORD_READER(AreaObject, readAreaObject)
