#pragma once

#include "data/BaseUser.h"
#include "protocol/EventClassMacros.h"
#include "protocol/ShipDetectedData.h"

// Ships lost, items taken off ships, ships seen and gone at sea, ship
// invitations expired or declined, ship buffs ended.

#define SHIP_DROP_FIELDS(F) F(0, "shipId", std::string, shipId)
PROTOCOL_RECORD_EVENT_CLASS(ShipDrop, ShipDrop, SHIP_DROP_FIELDS)

#define SHIP_ITEM_DROP_FIELDS(F)                          \
    F(0, "shipId", std::string, shipId)                   \
    F(1, "id", std::string, id)
PROTOCOL_RECORD_EVENT_CLASS(ShipItemDrop, ShipItemDrop, SHIP_ITEM_DROP_FIELDS)

#define SHIPS_DETECTED_FIELDS(F) F(0, "ships", AmfLongMap<ShipDetectedData>, ships)
PROTOCOL_RECORD_EVENT_CLASS(ShipsDetected, ShipsDetected, SHIPS_DETECTED_FIELDS)

#define SHIPS_DISAPPEARED_FIELDS(F) F(0, "ids", AmfLongMap<int32_t>, ids)
PROTOCOL_RECORD_EVENT_CLASS(ShipsDisappeared, ShipsDisappeared, SHIPS_DISAPPEARED_FIELDS)

#define SHIP_INVITE_EXPIRED_FIELDS(F)                     \
    F(0, "shipId", std::string, shipId)                   \
    F(1, "clan", BaseUser::Clan, clan)                    \
    F(2, "title", std::string, title)
PROTOCOL_RECORD_EVENT_CLASS(ShipInviteExpired, ShipInviteExpired, SHIP_INVITE_EXPIRED_FIELDS)

#define SHIP_INVITE_DECLINED_FIELDS(F)                    \
    F(0, "shipId", std::string, shipId)                   \
    F(1, "nick", std::string, nick)
PROTOCOL_RECORD_EVENT_CLASS(ShipInviteDeclined, ShipInviteDeclined, SHIP_INVITE_DECLINED_FIELDS)

#define DROP_SHIP_BUFF_FIELDS(F)                          \
    F(0, "shipId", std::string, shipId)                   \
    F(1, "id", int32_t, id)
PROTOCOL_RECORD_EVENT_CLASS(DropShipBuff, DropShipBuff, DROP_SHIP_BUFF_FIELDS)
