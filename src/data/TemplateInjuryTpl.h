#pragma once

#include "data/AmfRecord.h"

// An injury template (static table "injuries"). The heal price per started
// hour is raised by "injuryHealK" to the power of the quality of the injury's
// item template.
#define TEMPLATE_INJURY_TPL_FIELDS(F)        \
    F(0, "id", int32_t, id)                  \
    F(1, "title", std::string, title)        \
    F(2, "assaultId", int32_t, assaultId)    \
    F(3, "slot", int32_t, slot)              \
    F(4, "itemTplId", int32_t, itemTplId)    \
    F(5, "minTime", double, minTime)         \
    F(6, "maxTime", double, maxTime)         \
    F(7, "injuryHealK", double, injuryHealK)

namespace Template {

class InjuryTpl {
    AMF_RECORD(InjuryTpl, TEMPLATE_INJURY_TPL_FIELDS)
};

} // namespace Template

AMF_RECORD_READER(Template::InjuryTpl, readTemplateInjuryTpl)
