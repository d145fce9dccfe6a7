#pragma once

#include "data/AmfRecord.h"

// A bot template (static table "botTpls").
#define BOT_TPL_FIELDS(F)                                                   \
    F(0, "id", int32_t, id)                                                 \
    F(1, "title", std::string, title)                                       \
    F(2, "hideLevel", bool, hideLevel)                                      \
    F(3, "hideFightLevel", bool, hideFightLevel)                            \
    F(4, "level", int32_t, level)                                           \
    F(5, "fightSoundsPackMobile", int32_t, fightSoundsPackMobile)           \
    F(6, "fightSwfMobile", std::string, fightSwfMobile)                     \
    F(7, "areaSwf", std::string, areaSwf)                                   \
    F(8, "areaSwfMobile", boost::optional<std::string>, areaSwfMobile)      \
    F(9, "areaSwfStyle", std::string, areaSwfStyle)                         \
    F(10, "speed", double, speed)                                           \
    F(11, "animSpeed", boost::optional<double>, animSpeed)                  \
    F(12, "avatar", std::string, avatar)                                    \
    F(13, "fightPreloader", std::string, fightPreloader)                    \
    F(14, "gender", int32_t, gender)                                        \
    F(15, "faceId", int32_t, faceId)                                        \
    F(16, "hairId", int32_t, hairId)                                        \
    F(17, "skinId", int32_t, skinId)                                        \
    F(18, "ghost", bool, ghost)                                             \
    F(19, "skills", AmfMap<double>, skills)                                 \
    F(20, "dmgType", int32_t, dmgType)                                      \
    F(21, "looks", AmfLongMap<int32_t>, looks)                              \
    F(22, "hairColor", std::string, hairColor)                              \
    F(23, "skinTint", int32_t, skinTint)                                    \
    F(24, "noDefaultBody", bool, noDefaultBody)                             \
    F(25, "groupId", int32_t, groupId)                                      \
    F(26, "fightSwfScale", double, fightSwfScale)                           \
    F(27, "noRespawn", bool, noRespawn)                                     \
    F(28, "ghostTint", std::string, ghostTint)                              \
    F(29, "tint", std::string, tint)                                        \
    F(30, "kind", int32_t, kind)                                            \
    F(31, "instantKill", bool, instantKill)                                 \
    F(32, "infoLink", std::string, infoLink)

class BotTpl {
    AMF_RECORD(BotTpl, BOT_TPL_FIELDS)
};
AMF_RECORD_READER(BotTpl, readBotTpl)
