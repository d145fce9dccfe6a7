#pragma once

#include "data/AmfRecord.h"

// Where an effect sits on a character in dragon form, per animation.
#define DRAGONFORM_EFFECT_OFFSET_PROPERTIES(P)          \
    P(0, "id", int32_t, id, Id)                         \
    P(1, "animLabel", std::string, animLabel, AnimLabel) \
    P(2, "dx", int32_t, dx, Dx)                         \
    P(3, "dy", int32_t, dy, Dy)

class DragonformEffectOffset {
    AMF_PROPERTY_CLASS(DragonformEffectOffset, DRAGONFORM_EFFECT_OFFSET_PROPERTIES)
};
AMF_RECORD_READER(DragonformEffectOffset, readDragonformEffectOffset)
