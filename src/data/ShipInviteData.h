#pragma once

#include "data/BaseUser.h"

// An invitation aboard a ship of a clan.
#define SHIP_INVITE_DATA_FIELDS(F)           \
    F(0, "shipId", std::string, shipId)       \
    F(1, "areaId", int32_t, areaId)           \
    F(2, "clan", BaseUser::Clan, clan)        \
    F(3, "title", std::string, title)

class ShipInviteData {
    AMF_RECORD(ShipInviteData, SHIP_INVITE_DATA_FIELDS)
};
AMF_RECORD_READER(ShipInviteData, readShipInviteData)
