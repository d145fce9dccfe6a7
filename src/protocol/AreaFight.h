#pragma once

#include "protocol/PersListItem.h"

// A fight running on the location.
#define AREA_FIGHT_FIELDS(F) \
    F(0, "id", std::string, id) \
    F(1, "title", std::string, title) \
    F(2, "level", int32_t, level) \
    F(3, "finished", bool, finished) \
    F(4, "started", double, started) \
    F(5, "pvp", bool, pvp) \
    F(6, "areaId", int32_t, areaId) \
    F(7, "arenaAreaId", int32_t, arenaAreaId) \
    F(8, "notClosable", bool, notClosable) \
    F(9, "assaultId", int32_t, assaultId) \
    F(10, "deathmatch", bool, deathmatch) \
    F(11, "epic", bool, epic) \
    F(12, "closed", bool, closed) \
    F(13, "iconId", int32_t, iconId) \
    F(14, "persList", AmfLongMap<PersListItem>, persList) \
    F(15, "farmPointId", int32_t, farmPointId)

class AreaFight {
    AMF_RECORD(AreaFight, AREA_FIGHT_FIELDS)
};
AMF_RECORD_READER(AreaFight, readAreaFight)
