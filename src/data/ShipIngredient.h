#pragma once

#include "data/AmfRecord.h"

// An item that building a ship template needs (static table
// "shipIngredients").
#define SHIP_INGREDIENT_FIELDS(F)         \
    F(0, "id", int32_t, id)               \
    F(1, "shipTplId", int32_t, shipTplId) \
    F(2, "order", int32_t, order)         \
    F(3, "itemTplId", int32_t, itemTplId) \
    F(4, "amount", int32_t, amount)

class ShipIngredient {
    AMF_RECORD(ShipIngredient, SHIP_INGREDIENT_FIELDS)
};
AMF_RECORD_READER(ShipIngredient, readShipIngredient)
