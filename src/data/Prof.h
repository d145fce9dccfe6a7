#pragma once

#include "data/AmfRecord.h"

// A profession, gathering ("farm") or crafting ("craft") (static table
// "profs"). An "admin" profession is listed only for administrators.
#define PROF_FIELDS(F)                                             \
    F(0, "id", int32_t, id)                                        \
    F(1, "title", std::string, title)                              \
    F(2, "type", std::string, type)                                \
    F(3, "picture", std::string, picture)                          \
    F(4, "order", int32_t, order)                                  \
    F(5, "reputationId", int32_t, reputationId)                    \
    F(6, "maxActivePointsFarmId", int32_t, maxActivePointsFarmId)  \
    F(7, "activatorTitle", std::string, activatorTitle)            \
    F(8, "activeDescription", std::string, activeDescription)      \
    F(9, "tabPicture", std::string, tabPicture)                    \
    F(10, "description", std::string, description)                 \
    F(11, "descriptionPicture", std::string, descriptionPicture)   \
    F(12, "link", std::string, link)                               \
    F(13, "collectionId", int32_t, collectionId)                   \
    F(14, "admin", bool, admin)                                    \
    F(15, "tabBigPicture", std::string, tabBigPicture)

class Prof {
    AMF_RECORD(Prof, PROF_FIELDS)
};
AMF_RECORD_READER(Prof, readProf)
