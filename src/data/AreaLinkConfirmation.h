#pragma once

#include "data/AmfRecord.h"

// The confirmation some area links show before they are taken (static table
// "areaLinkConfirmations"); found by its table key, it has no id of its own.
#define AREA_LINK_CONFIRMATION_FIELDS(F) \
    F(0, "npcId", int32_t, npcId)                 \
    F(1, "description", std::string, description)

class AreaLinkConfirmation {
    AMF_RECORD(AreaLinkConfirmation, AREA_LINK_CONFIRMATION_FIELDS)
};
AMF_RECORD_READER(AreaLinkConfirmation, readAreaLinkConfirmation)
