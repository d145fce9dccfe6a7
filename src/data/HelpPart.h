#pragma once

#include "data/AmfRecord.h"

// A part of the in-game help (static table "helpParts").
#define HELP_PART_FIELDS(F)               \
    F(0, "id", int32_t, id)               \
    F(1, "title", std::string, title)     \
    F(2, "order", int32_t, order)         \
    F(3, "picture", std::string, picture)

class HelpPart {
    AMF_RECORD(HelpPart, HELP_PART_FIELDS)
};
AMF_RECORD_READER(HelpPart, readHelpPart)
