#pragma once

#include "protocol/PresetItem.h"

// An equipment preset: items put on with one action.
#define PRESET_FIELDS(F) \
    F(0, "id", int32_t, id) \
    F(1, "title", std::string, title) \
    F(2, "place", std::string, place) \
    F(3, "items", AmfLongMap<PresetItem>, items)

class Preset {
    AMF_RECORD(Preset, PRESET_FIELDS)
};
AMF_RECORD_READER(Preset, readPreset)
