#pragma once

#include "data/ItemInfo.h"

// An item on a ship; shipId names the ship.
#define SHIP_ITEM_INFO_PROPERTIES(P) P(1, "shipId", std::string, shipId, ShipId)

class ShipItemInfo : public ItemInfo {
    AMF_PROPERTIES(ShipItemInfo, SHIP_ITEM_INFO_PROPERTIES)
public:
    explicit ShipItemInfo(const core::Amf& message)
        : ItemInfo(message, toInt(ServerEventCode::ShipItemInfo))
    {
        readProperties(message);
    }
};
