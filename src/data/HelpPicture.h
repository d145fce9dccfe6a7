#pragma once

#include "data/AmfRecord.h"

// A picture that rich texts embed with the tag "helpimg" (static table
// "helpPictures", found by key, never by "code").
#define HELP_PICTURE_FIELDS(F)      \
    F(0, "code", std::string, code) \
    F(1, "url", std::string, url)

class HelpPicture {
    AMF_RECORD(HelpPicture, HELP_PICTURE_FIELDS)
};
AMF_RECORD_READER(HelpPicture, readHelpPicture)
