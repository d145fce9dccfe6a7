#pragma once

#include "data/AmfRecord.h"

// A social network the client can share to (static table "socnets", keyed by
// text). The client finds a network by its "code", never by the table key.
#define SOCNET_FIELDS(F)                             \
    F(0, "id", int32_t, id)                          \
    F(1, "title", std::string, title)                \
    F(2, "code", std::string, code)                  \
    F(3, "smallPicture", std::string, smallPicture)  \
    F(4, "tinyPicture", std::string, tinyPicture)    \
    F(5, "groupUrl", std::string, groupUrl)          \
    F(6, "share", bool, share)                       \
    F(7, "silentShare", bool, silentShare)           \
    F(8, "imageSupport", bool, imageSupport)         \
    F(9, "adminOnly", bool, adminOnly)               \
    F(10, "ord", int32_t, ord)

class Socnet {
    AMF_RECORD(Socnet, SOCNET_FIELDS)
};
AMF_RECORD_READER(Socnet, readSocnet)

// The first network, in key order, whose "code" is `code`; null when none.
const Socnet* findSocnetByCode(const AmfMap<Socnet>& socnets, const std::string& code);
