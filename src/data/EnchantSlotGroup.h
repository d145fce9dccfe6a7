#pragma once

#include "data/AmfRecord.h"

// The enchant slots of an item template (static table "enchantSlotGroups");
// the values of "slots" are keys of "enchantSlots".
#define ENCHANT_SLOT_GROUP_FIELDS(F)              \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "slots", AmfLongMap<std::string>, slots)

class EnchantSlotGroup {
    AMF_RECORD(EnchantSlotGroup, ENCHANT_SLOT_GROUP_FIELDS)
};
AMF_RECORD_READER(EnchantSlotGroup, readEnchantSlotGroup)
