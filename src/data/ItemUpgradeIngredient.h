#pragma once

#include "data/AmfRecord.h"

// An item an upgrade consumes (static table "itemUpgradeIngredients").
#define ITEM_UPGRADE_INGREDIENT_FIELDS(F)         \
    F(0, "id", int32_t, id)                       \
    F(1, "itemUpgradeId", int32_t, itemUpgradeId) \
    F(2, "order", int32_t, order)                 \
    F(3, "itemTplId", int32_t, itemTplId)         \
    F(4, "amount", int32_t, amount)

class ItemUpgradeIngredient {
    AMF_RECORD(ItemUpgradeIngredient, ITEM_UPGRADE_INGREDIENT_FIELDS)
};
AMF_RECORD_READER(ItemUpgradeIngredient, readItemUpgradeIngredient)
