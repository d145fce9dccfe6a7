#pragma once

#include "data/BaseUser.h"
#include "data/HMState.h"

// One participant of a fight in the fight list.
#define PERS_LIST_ITEM_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "bot", bool, bot) \
    F(2, "botTplId", int32_t, botTplId) \
    F(3, "clan", BaseUser::Clan, clan) \
    F(4, "kind", int32_t, kind) \
    F(5, "nick", std::string, nick) \
    F(6, "level", int32_t, level) \
    F(7, "rank", int32_t, rank) \
    F(8, "rank2", int32_t, rank2) \
    F(9, "team", int32_t, team) \
    F(10, "dead", bool, dead) \
    F(11, "state", HMState, state) \
    F(12, "ownerId", int32_t, ownerId) \
    F(13, "unbound", bool, unbound) \
    F(14, "invis", bool, invis)

class PersListItem {
    AMF_RECORD(PersListItem, PERS_LIST_ITEM_FIELDS)
};
AMF_RECORD_READER(PersListItem, readPersListItem)
