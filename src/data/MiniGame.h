#pragma once

#include "data/AmfRecord.h"

// A mini game played from a location link through its SWF movie (static
// table "minigames").
#define MINI_GAME_FIELDS(F)                           \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "engineVersion", std::string, engineVersion) \
    F(3, "addonVersion", std::string, addonVersion)   \
    F(4, "swf", std::string, swf)                     \
    F(5, "width", int32_t, width)                     \
    F(6, "height", int32_t, height)                   \
    F(7, "description", std::string, description)     \
    F(8, "clientData", std::string, clientData)

class MiniGame {
    AMF_RECORD(MiniGame, MINI_GAME_FIELDS)
};
AMF_RECORD_READER(MiniGame, readMiniGame)
