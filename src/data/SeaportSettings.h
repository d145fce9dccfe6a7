#pragma once

#include "data/AmfRecord.h"

// The static settings of seaports ("seaportSettings"). Only the party
// template of a ship's crew is listed yet; the other indexes stay free for
// the sea windows.
#define SEAPORT_SETTINGS_FIELDS(F) \
    F(12, "partyTplId", int32_t, partyTplId)

class SeaportSettings {
    AMF_RECORD(SeaportSettings, SEAPORT_SETTINGS_FIELDS)
};
AMF_RECORD_READER(SeaportSettings, readSeaportSettings)
