#pragma once

#include "data/AmfRecord.h"

// One view of a statue (static table "statueViews"). "underConstruction" is a
// flag here, a duration in Statue.
#define STATUE_VIEW_FIELDS(F)                           \
    F(0, "id", int32_t, id)                             \
    F(1, "statueId", int32_t, statueId)                 \
    F(2, "clientData", std::string, clientData)         \
    F(3, "underConstruction", bool, underConstruction)  \
    F(4, "picture", std::string, picture)

class StatueView {
    AMF_RECORD(StatueView, STATUE_VIEW_FIELDS)
};
AMF_RECORD_READER(StatueView, readStatueView)
