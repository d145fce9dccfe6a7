#pragma once

#include "data/AmfRecord.h"

// A named text colour of the static table "clientColors"; the table's key is
// the name.
#define CLIENT_COLOR_FIELDS(F)          \
    F(0, "code", std::string, code)     \
    F(1, "color", HtmlColor, color)

class ClientColor {
    AMF_RECORD(ClientColor, CLIENT_COLOR_FIELDS)
};
AMF_RECORD_READER(ClientColor, readClientColor)
