#pragma once

#include "data/AmfRecord.h"

// A part of a location with its own window (static table "subareas"). "size"
// is the text "width,height".
#define SUB_AREA_FIELDS(F)                            \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "areaId", int32_t, areaId)                   \
    F(3, "swf", std::string, swf)                     \
    F(4, "zones", std::string, zones)                 \
    F(5, "morok", bool, morok)                        \
    F(6, "size", std::string, size)                   \
    F(7, "flashlight", bool, flashlight)              \
    F(8, "description", std::string, description)     \
    F(9, "areaBack", std::string, areaBack)           \
    F(10, "areaFrontSwf", std::string, areaFrontSwf)

class SubArea {
    AMF_RECORD(SubArea, SUB_AREA_FIELDS)

    // The window size that "size" gives, before the interface scale: the text
    // must split at commas into exactly two parts, width first, each read as a
    // decimal integer from its start (0 when it has no digits). Nothing when
    // it does not.
    boost::optional<std::pair<int32_t, int32_t>> windowSize() const;
};
AMF_RECORD_READER(SubArea, readSubArea)
