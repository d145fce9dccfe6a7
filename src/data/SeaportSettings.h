#pragma once

#include "data/AmfRecord.h"

// The static settings of the sea port ("seaportSettings", one record). The
// code maps name the states and codes of docks, ships, slots and journal
// actions; "partyTplId" is the party template of a ship's crew.
// "speedupPrice" is per day of remaining time; "shipDismantlePercent" is the
// share of the building ingredients a dismantled ship gives back.
#define SEAPORT_SETTINGS_FIELDS(F)                               \
    F(0, "mapId", int32_t, mapId)                                \
    F(1, "dockArea", int32_t, dockArea)                          \
    F(2, "dockStates", AmfMap<int32_t>, dockStates)              \
    F(3, "shipKinds", AmfMap<int32_t>, shipKinds)                \
    F(4, "shipStates", AmfMap<int32_t>, shipStates)              \
    F(5, "shipSlots", AmfMap<int32_t>, shipSlots)                \
    F(6, "actCode", AmfMap<int32_t>, actCode)                    \
    F(7, "shipRenamePrice", int32_t, shipRenamePrice)            \
    F(8, "speedupPrice", int32_t, speedupPrice)                  \
    F(9, "summonPrice", int32_t, summonPrice)                    \
    F(10, "defaultAreaTplId", int32_t, defaultAreaTplId)         \
    F(11, "defaultPrevAreaTplId", int32_t, defaultPrevAreaTplId) \
    F(12, "partyTplId", int32_t, partyTplId)                     \
    F(13, "buffGroupId", int32_t, buffGroupId)                   \
    F(14, "shipDismantlePercent", int32_t, shipDismantlePercent) \
    F(15, "trapDuration", int32_t, trapDuration)                 \
    F(16, "arealinkToKraken", int32_t, arealinkToKraken)

class SeaportSettings {
    AMF_RECORD(SeaportSettings, SEAPORT_SETTINGS_FIELDS)
};
AMF_RECORD_READER(SeaportSettings, readSeaportSettings)
