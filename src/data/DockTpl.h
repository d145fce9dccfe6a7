#pragma once

#include "data/AmfRecord.h"

// A dock (static table "dockTpls"); "maxSectionsCnt" is its room in sections,
// against which the ships' kinds count.
#define DOCK_TPL_FIELDS(F)                              \
    F(0, "id", int32_t, id)                             \
    F(1, "title", std::string, title)                   \
    F(2, "buildDuration", double, buildDuration)        \
    F(3, "maxShipsQuantity", int32_t, maxShipsQuantity) \
    F(4, "maxSectionsCnt", int32_t, maxSectionsCnt)

class DockTpl {
    AMF_RECORD(DockTpl, DOCK_TPL_FIELDS)
};
AMF_RECORD_READER(DockTpl, readDockTpl)
