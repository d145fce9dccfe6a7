#pragma once

#include "data/AmfRecord.h"

// One item of an equipment preset.
#define PRESET_ITEM_FIELDS(F) \
    F(0, "slot", int32_t, slot) \
    F(1, "itemId", std::string, itemId) \
    F(2, "itemTplId", int32_t, itemTplId)

class PresetItem {
    AMF_RECORD(PresetItem, PRESET_ITEM_FIELDS)
};
AMF_RECORD_READER(PresetItem, readPresetItem)
