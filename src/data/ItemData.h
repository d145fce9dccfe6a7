#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/EnchantsInfo.h"
#include "data/ItemPlaceType.h"
#include "data/ItemTarget.h"
#include "data/UserHouse.h"

class ItemInfo;
class ItemTpl;

// One item instance: in a bag, chest, clan chest, ship, auction lot, trade or
// party loot.
#define ITEM_DATA_PROPERTIES(P)                                        \
    P(0, "id", std::string, id, Id)                                    \
    P(1, "itemTplId", int32_t, itemTplId, ItemTplId)                   \
    P(2, "slot", int32_t, slot, Slot)                                  \
    P(3, "place", ItemPlaceType, place, Place)                         \
    P(4, "createTime", double, createTime, CreateTime)                 \
    P(5, "expireTime", double, expireTime, ExpireTime)                 \
    P(6, "durability", int32_t, durability, Durability)                \
    P(7, "broken", bool, broken, Broken)                               \
    P(8, "bindOnEquip", bool, bindOnEquip, BindOnEquip)                \
    P(9, "tradable", bool, tradable, Tradable)                         \
    P(10, "trade", int32_t, trade, Trade)                              \
    P(11, "clanItem", int32_t, clanItem, ClanItem)                     \
    P(12, "enchantsInfo", EnchantsInfo, enchantsInfo, EnchantsInfo)    \
    P(13, "target", ItemTarget, target, Target)                        \
    P(14, "charge", int32_t, charge, Charge)                           \
    P(15, "", bool, fightAdjusted, FightAdjusted)

class ItemData {
    AMF_PROPERTIES(ItemData, ITEM_DATA_PROPERTIES)
public:
    ItemData() = default;
    // An item made from an item event: the id, then applyItemInfo.
    explicit ItemData(const std::shared_ptr<ItemInfo>& info);

    static ItemData fromAmf(const core::Amf& source);

    // Updates the item from an item event; the id stays. Absent scalar fields
    // clear their property; an absent target or tradable leaves it alone.
    void applyItemInfo(const std::shared_ptr<ItemInfo>& info);
    void reset() { *this = ItemData(); }

    // The template of itemTplId in the static table "itemTpls" as it is now,
    // or null. Looked up at each call rather than kept, so that replacing
    // the tables at the next log-in can never leave an item pointing into a
    // freed table.
    const ItemTpl* getTpl() const;

    // The template's maximum durability, scaled by brokenItemMult for a
    // broken item and rounded half up; 0 without a template.
    int32_t getMaxDurability(double brokenItemMult) const;
    // The same with the multiplier of the static "settings".
    int32_t getMaxDurability() const;

    // The first place, in name order, holding a count above 0.
    std::string getPlaceName() const { return place_.getPlaceName(); }
};
AMF_RECORD_READER(ItemData, readItemData)

// The player's storage rooms, in ascending house id, whose chest holds the
// item (its place has the name of the house's "chest" in the static table
// "houses" with a count above 0). A house the table lacks is never a match.
std::vector<const UserHouse*> findHousesWithItem(const ItemData& item, const AmfLongMap<UserHouse>& userHouses);
