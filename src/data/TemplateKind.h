#pragma once

#include "data/AmfRecord.h"

// A kind that a player character belongs to (static table "kinds", keyed by
// the kind's id; the record has no id field, so "title" is field 0).
#define TEMPLATE_KIND_FIELDS(F)                   \
    F(0, "title", std::string, title)             \
    F(1, "code", std::string, code)               \
    F(2, "empireTitle", std::string, empireTitle) \
    F(3, "startArea", int32_t, startArea)         \
    F(4, "npcId", int32_t, npcId)

namespace Template {

class Kind {
    AMF_RECORD(Kind, TEMPLATE_KIND_FIELDS)
};

} // namespace Template

AMF_RECORD_READER(Template::Kind, readTemplateKind)
