#pragma once

#include "data/AmfRecord.h"

// Where an effect sits on a mounted character, per animation and gender.
#define MOUNT_EFFECT_OFFSET_PROPERTIES(P)               \
    P(0, "id", int32_t, id, Id)                         \
    P(1, "animLabel", std::string, animLabel, AnimLabel) \
    P(2, "gender", int32_t, gender, Gender)             \
    P(3, "dx", int32_t, dx, Dx)                         \
    P(4, "dy", int32_t, dy, Dy)

class MountEffectOffset {
    AMF_PROPERTY_CLASS(MountEffectOffset, MOUNT_EFFECT_OFFSET_PROPERTIES)
};
AMF_RECORD_READER(MountEffectOffset, readMountEffectOffset)
