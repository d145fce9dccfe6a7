#pragma once

#include "data/AmfRecord.h"

// A chapter of the in-game help, in the part "helpPartId" (static table
// "helpChapters"); "description" is rich-text markup.
#define HELP_CHAPTER_FIELDS(F)                    \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "order", int32_t, order)                 \
    F(3, "helpPartId", int32_t, helpPartId)       \
    F(4, "caption", std::string, caption)         \
    F(5, "description", std::string, description) \
    F(6, "icon", std::string, icon)

class HelpChapter {
    AMF_RECORD(HelpChapter, HELP_CHAPTER_FIELDS)
};
AMF_RECORD_READER(HelpChapter, readHelpChapter)
