#pragma once

#include "data/AmfRecord.h"

// A chat gag lifted.
#define GAG_UNSET_FIELDS(F) \
    F(0, "reason", std::string, reason) \
    F(1, "author", std::string, author)

class GagUnset {
    AMF_RECORD(GagUnset, GAG_UNSET_FIELDS)
};
AMF_RECORD_READER(GagUnset, readGagUnset)
