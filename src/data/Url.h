#pragma once

#include "data/AmfRecord.h"

// A named link of the game (static table "urls"), looked up by its table key.
#define URL_FIELDS(F)                  \
    F(0, "id", int32_t, id)            \
    F(1, "code", std::string, code)    \
    F(2, "title", std::string, title)  \
    F(3, "url", std::string, url)

class Url {
    AMF_RECORD(Url, URL_FIELDS)
};
AMF_RECORD_READER(Url, readUrl)
