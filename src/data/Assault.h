#pragma once

#include "data/AmfRecord.h"

// One entry of the reply to an assault command.
#define ASSAULT_PROPERTIES(P)                              \
    P(0, "assaultId", int32_t, assaultId, AssaultId)       \
    P(1, "status", bool, status, Status)                   \
    P(2, "restricted", std::string, restricted, Restricted)

class Assault {
    AMF_PROPERTY_CLASS(Assault, ASSAULT_PROPERTIES)
};
