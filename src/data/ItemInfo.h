#pragma once

#include "data/EnchantsInfo.h"
#include "data/ItemPlaceType.h"
#include "data/ItemTarget.h"
#include "protocol/BaseEvent.h"

// Server event "itemInfo": one item's fields. "target" and "tradable" are
// optional so that an update can leave them alone.
#define ITEM_INFO_FIELDS(F)                                      \
    F(0, "id", std::string, id)                                  \
    F(1, "itemTplId", int32_t, itemTplId)                        \
    F(2, "slot", int32_t, slot)                                  \
    F(3, "place", ItemPlaceType, place)                          \
    F(4, "createTime", double, createTime)                       \
    F(5, "expireTime", double, expireTime)                       \
    F(6, "durability", int32_t, durability)                      \
    F(7, "broken", bool, broken)                                 \
    F(8, "bindOnEquip", bool, bindOnEquip)                       \
    F(9, "trade", int32_t, trade)                                \
    F(10, "clanItem", int32_t, clanItem)                         \
    F(11, "enchantsInfo", EnchantsInfo, enchantsInfo)            \
    F(12, "charge", int32_t, charge)                             \
    F(13, "target", boost::optional<ItemTarget>, target)         \
    F(14, "tradable", boost::optional<bool>, tradable)

class ItemInfo : public BaseEvent {
    AMF_RECORD_EVENT_CLASS(ItemInfo, ServerEventCode::ItemInfo, ITEM_INFO_FIELDS)
};

// An item lying on the location.
class AreaItemInfo : public ItemInfo {
public:
    explicit AreaItemInfo(const core::Amf& message)
        : ItemInfo(message, toInt(ServerEventCode::AreaItemInfo)) {}
};

// An item of the clan chest.
class ClanItemInfoEvent : public ItemInfo {
public:
    explicit ClanItemInfoEvent(const core::Amf& message)
        : ItemInfo(message, toInt(ServerEventCode::ClanItemInfo)) {}
};
