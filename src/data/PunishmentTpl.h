#pragma once

#include "data/AmfRecord.h"

// A punishment: in the server's punishment list and the static table
// "punishmentTpls".
#define PUNISHMENT_TPL_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "type", int32_t, type) \
    F(2, "reason", std::string, reason) \
    F(3, "buyout", int32_t, buyout) \
    F(4, "moneyType", int32_t, moneyType)

class PunishmentTpl {
    AMF_RECORD(PunishmentTpl, PUNISHMENT_TPL_FIELDS)
};
AMF_RECORD_READER(PunishmentTpl, readPunishmentTpl)
