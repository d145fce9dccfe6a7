#pragma once

#include "data/AmfRecord.h"

// An item quality (static table "qualities") with its colours.
#define QUALITY_PROPERTIES(P) \
    P(0, "id", int32_t, id, Id) \
    P(1, "title", std::string, title, Title) \
    P(2, "code", int32_t, code, Code) \
    P(3, "color", HtmlColor, color, Color) \
    P(4, "repRankColor", HtmlColor, repRankColor, RepRankColor)

class Quality {
    AMF_PROPERTY_CLASS(Quality, QUALITY_PROPERTIES)
};
AMF_RECORD_READER(Quality, readQuality)
