#pragma once

#include "data/AmfRecord.h"

// A picture a catacomb map is drawn from (static table "catacombImages",
// found by key, never by "code").
#define CATACOMB_IMAGE_FIELDS(F)          \
    F(0, "code", std::string, code)       \
    F(1, "picture", std::string, picture)

class CatacombImage {
    AMF_RECORD(CatacombImage, CATACOMB_IMAGE_FIELDS)
};
AMF_RECORD_READER(CatacombImage, readCatacombImage)
