#pragma once

#include "data/TemplateAssaultTpl.h"

namespace Template {

// A clan assault (static table "clanAssaults"): the fields of an assault
// template, in the same order and types.
class ClanAssault {
    AMF_RECORD(ClanAssault, TEMPLATE_ASSAULT_TPL_FIELDS)
};

} // namespace Template

AMF_RECORD_READER(Template::ClanAssault, readTemplateClanAssault)
