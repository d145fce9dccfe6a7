#pragma once

#include "data/ItemDrop.h"

// The server event "areaItemDrop": an item that left the location; read as
// "itemDrop".
class AreaItemDrop : public ItemDrop {
public:
    explicit AreaItemDrop(const core::Amf& message) : ItemDrop(message)
    {
        code = toInt(ServerEventCode::AreaItemDrop);
    }
};
