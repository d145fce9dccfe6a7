#pragma once

#include "data/AmfRecord.h"

// A kind of attack one player can start on another (static table "assaults").
// "order" is a double here and an int in Trend.
#define TEMPLATE_ASSAULT_TPL_FIELDS(F)     \
    F(0, "id", int32_t, id)                \
    F(1, "itemTplId", int32_t, itemTplId)  \
    F(2, "order", double, order)           \
    F(3, "skill", int32_t, skill)          \
    F(4, "title", std::string, title)

namespace Template {

class AssaultTpl {
    AMF_RECORD(AssaultTpl, TEMPLATE_ASSAULT_TPL_FIELDS)
};

} // namespace Template

AMF_RECORD_READER(Template::AssaultTpl, readTemplateAssaultTpl)
