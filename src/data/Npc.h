#pragma once

#include "data/AmfRecord.h"

// A non-player character (static table "npcs").
#define NPC_FIELDS(F)                                  \
    F(0, "id", int32_t, id)                            \
    F(1, "title", std::string, title)                  \
    F(2, "iconMobile", std::string, iconMobile)        \
    F(3, "picture", std::string, picture)              \
    F(4, "description", std::string, description)      \
    F(5, "helloText", std::string, helloText)          \
    F(6, "eventId", int32_t, eventId)                  \
    F(7, "sharedPicture", std::string, sharedPicture)  \
    F(8, "showRing", bool, showRing)                   \
    F(9, "shopDescr", std::string, shopDescr)          \
    F(10, "locShopSadar", int32_t, locShopSadar)       \
    F(11, "locShopValor", int32_t, locShopValor)       \
    F(12, "isCropPicture", bool, isCropPicture)        \
    F(13, "denyAttr", std::string, denyAttr)

class Npc {
    AMF_RECORD(Npc, NPC_FIELDS)
};
AMF_RECORD_READER(Npc, readNpc)
