#pragma once

#include "data/AmfRecord.h"

// An item's enchantments and their quality.
#define ENCHANTS_INFO_FIELDS(F)                     \
    F(0, "enchants", AmfMap<int32_t>, enchants)     \
    F(1, "enchants2", AmfMap<int32_t>, enchants2)   \
    F(2, "quality", int32_t, quality)

class EnchantsInfo {
    AMF_RECORD(EnchantsInfo, ENCHANTS_INFO_FIELDS)
};
AMF_RECORD_READER(EnchantsInfo, readEnchantsInfo)
