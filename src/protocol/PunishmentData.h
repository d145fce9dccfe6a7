#pragma once

#include "data/AmfRecord.h"

// One punishment of a player.
#define PUNISHMENT_DATA_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "author", std::string, author) \
    F(2, "time", double, time) \
    F(3, "type", int32_t, type) \
    F(4, "reason", std::string, reason) \
    F(5, "buyout", int32_t, buyout) \
    F(6, "moneyType", int32_t, moneyType)

class PunishmentData {
    AMF_RECORD(PunishmentData, PUNISHMENT_DATA_FIELDS)
};
AMF_RECORD_READER(PunishmentData, readPunishmentData)
