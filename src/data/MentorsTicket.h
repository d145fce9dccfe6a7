#pragma once

#include "data/BaseUser.h"

// A help ticket a player raised, as the mentors see it.
#define MENTORS_TICKET_FIELDS(F)              \
    F(0, "id", int32_t, id)                    \
    F(1, "user", BaseUser, user)               \
    F(2, "reporter", BaseUser, reporter)       \
    F(3, "lang", std::string, lang)            \
    F(4, "msg", std::string, msg)              \
    F(5, "time", double, time)                 \
    F(6, "key", std::string, key)

class MentorsTicket {
    AMF_RECORD(MentorsTicket, MENTORS_TICKET_FIELDS)
};
AMF_RECORD_READER(MentorsTicket, readMentorsTicket)
