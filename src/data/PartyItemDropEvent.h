#pragma once

#include "data/ItemDrop.h"

// The server event "partyItemDrop": an item that left the party's loot list;
// read as "itemDrop".
class PartyItemDropEvent : public ItemDrop {
public:
    explicit PartyItemDropEvent(const core::Amf& message) : ItemDrop(message)
    {
        code = toInt(ServerEventCode::PartyItemDrop);
    }
};
