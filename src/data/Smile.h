#pragma once

#include "data/AmfRecord.h"

// A smiley (static table "smiles", keyed by its token with the parentheses,
// e.g. "(smile)").
#define SMILE_FIELDS(F)                                \
    F(0, "id", int32_t, id)                            \
    F(1, "title", std::string, title)                  \
    F(2, "code", std::string, code)                    \
    F(3, "order", int32_t, order)                      \
    F(4, "personal", bool, personal)                   \
    F(5, "pictureMobile", std::string, pictureMobile)

class Smile {
    AMF_RECORD(Smile, SMILE_FIELDS)
};
AMF_RECORD_READER(Smile, readSmile)
