#pragma once

#include "data/AmfRecord.h"

// A section of a help chapter, in the chapter "helpChaptId" (static table
// "helpSections"); "description" is rich-text markup.
#define HELP_SECTION_FIELDS(F)                    \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "order", int32_t, order)                 \
    F(3, "helpChaptId", int32_t, helpChaptId)     \
    F(4, "description", std::string, description)

class HelpSection {
    AMF_RECORD(HelpSection, HELP_SECTION_FIELDS)
};
AMF_RECORD_READER(HelpSection, readHelpSection)
