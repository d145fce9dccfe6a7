#pragma once

#include "data/AmfRecord.h"

// A phase of a battleground (static table "bgPhases"). "panelType" names the
// panel the phase shows and is compared byte for byte; "attr" is a key of
// "attrs".
#define BG_PHASE_FIELDS(F)                    \
    F(0, "id", int32_t, id)                   \
    F(1, "title", std::string, title)         \
    F(2, "attr", std::string, attr)           \
    F(3, "panelType", std::string, panelType)

class BgPhase {
    AMF_RECORD(BgPhase, BG_PHASE_FIELDS)
};
AMF_RECORD_READER(BgPhase, readBgPhase)
