#pragma once

#include "data/AmfRecord.h"

// A statue of a location map (static table "statues"). "underConstruction" is
// the length of its construction period, a double (a flag in StatueView); the
// key "historyDecr" is spelt so.
#define STATUE_FIELDS(F)                                  \
    F(0, "id", int32_t, id)                               \
    F(1, "areaId", int32_t, areaId)                       \
    F(2, "description", std::string, description)         \
    F(3, "picture", std::string, picture)                 \
    F(4, "underConstruction", double, underConstruction)  \
    F(5, "historyDecr", std::string, historyDecr)

class Statue {
    AMF_RECORD(Statue, STATUE_FIELDS)

    // Whether the map shows the construction view at server time `now` for a
    // statue whose construction started at `startTime`.
    bool underConstructionAt(double startTime, double now) const { return now < startTime + underConstruction(); }
};
AMF_RECORD_READER(Statue, readStatue)
