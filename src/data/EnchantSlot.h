#pragma once

#include "data/AmfRecord.h"

// An enchant slot of items (static table "enchantSlots", keyed by the slot's
// key).
#define ENCHANT_SLOT_FIELDS(F)                          \
    F(0, "id", int32_t, id)                             \
    F(1, "title", std::string, title)                   \
    F(2, "code", std::string, code)                     \
    F(3, "order", int32_t, order)                       \
    F(4, "backPicture", std::string, backPicture)       \
    F(5, "backPictureBig", std::string, backPictureBig)

class EnchantSlot {
    AMF_RECORD(EnchantSlot, ENCHANT_SLOT_FIELDS)
};
AMF_RECORD_READER(EnchantSlot, readEnchantSlot)
