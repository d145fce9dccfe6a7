#pragma once

#include "data/AmfRecord.h"

// A reputation (static table "reputations").
#define REPUTATION_FIELDS(F)                          \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "attr", std::string, attr)                   \
    F(3, "description", std::string, description)     \
    F(4, "icon", std::string, icon)                   \
    F(5, "infoPicture", std::string, infoPicture)     \
    F(6, "infoUrl", std::string, infoUrl)             \
    F(7, "order", int32_t, order)                     \
    F(8, "notRep", bool, notRep)                      \
    F(9, "isClanReputation", bool, isClanReputation)

class Reputation {
    AMF_RECORD(Reputation, REPUTATION_FIELDS)
};
AMF_RECORD_READER(Reputation, readReputation)
