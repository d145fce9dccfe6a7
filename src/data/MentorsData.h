#pragma once

#include "data/BaseUser.h"

// The mentors group that the player belongs to.
#define MENTORS_DATA_FIELDS(F)                      \
    F(0, "id", std::string, id)                      \
    F(1, "members", AmfLongMap<BaseUser>, members)

class MentorsData {
    AMF_RECORD(MentorsData, MENTORS_DATA_FIELDS)
};
AMF_RECORD_READER(MentorsData, readMentorsData)
