#pragma once

#include "data/AmfRecord.h"

// A kind of punishment (static table "punishmentTypes"). The table has no
// "id": field 0 is "code".
#define PUNISHMENT_TYPE_FIELDS(F)      \
    F(0, "code", int32_t, code)        \
    F(1, "icon", std::string, icon)    \
    F(2, "title", std::string, title)

class PunishmentType {
    AMF_RECORD(PunishmentType, PUNISHMENT_TYPE_FIELDS)
};
AMF_RECORD_READER(PunishmentType, readPunishmentType)
