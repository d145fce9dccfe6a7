#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// An upgrade that turns an item of one template into another (static table
// "itemUpgrades"); an "admin" upgrade exists only for administrators.
#define ITEM_UPGRADE_FIELDS(F)                       \
    F(0, "id", int32_t, id)                          \
    F(1, "itemTplId", int32_t, itemTplId)            \
    F(2, "order", int32_t, order)                    \
    F(3, "toItemTplId", int32_t, toItemTplId)        \
    F(4, "price", int32_t, price)                    \
    F(5, "moneyType", int32_t, moneyType)            \
    F(6, "condCraft", ExpressionTree, condCraft)     \
    F(7, "bonusImpact", ExpressionTree, bonusImpact) \
    F(8, "admin", bool, admin)

class ItemUpgrade {
    AMF_RECORD(ItemUpgrade, ITEM_UPGRADE_FIELDS)
};
AMF_RECORD_READER(ItemUpgrade, readItemUpgrade)
