#pragma once

#include "data/AmfRecord.h"

// A ready answer a mentor can pick (static table "mentorAnswers").
#define MENTOR_ANSWER_FIELDS(F)         \
    F(0, "id", int32_t, id)             \
    F(1, "title", std::string, title)   \
    F(2, "answer", std::string, answer)

class MentorAnswer {
    AMF_RECORD(MentorAnswer, MENTOR_ANSWER_FIELDS)
};
AMF_RECORD_READER(MentorAnswer, readMentorAnswer)
