#pragma once

#include "data/AmfRecord.h"

// A location (static table "areas").
#define AREA_FIELDS(F) \
    F(0, "id", int32_t, id)                                           \
    F(1, "mapId", int32_t, mapId)                                     \
    F(2, "parentId", int32_t, parentId)                               \
    F(3, "subAreaId", std::string, subAreaId)                         \
    F(4, "arenaAndroid", boost::optional<std::string>, arenaAndroid)  \
    F(5, "swf", std::string, swf)                                     \
    F(6, "pictureMapMobile", std::string, pictureMapMobile)           \
    F(7, "zones", std::string, zones)                                 \
    F(8, "noAssaults", bool, noAssaults)                              \
    F(9, "kind", int32_t, kind)                                       \
    F(10, "buffKind", int32_t, buffKind)                              \
    F(11, "buffItemTplId", int32_t, buffItemTplId)                    \
    F(12, "morok", bool, morok)                                       \
    F(13, "flashlight", bool, flashlight)                             \
    F(14, "instanceTplId", int32_t, instanceTplId)                    \
    F(15, "mapTitle", std::string, mapTitle)                          \
    F(16, "mapTitleOffsetY", double, mapTitleOffsetY)                 \
    F(17, "mapPosX", double, mapPosX)                                 \
    F(18, "mapPosY", double, mapPosY)                                 \
    F(19, "soundIntroDesktop", std::string, soundIntroDesktop)        \
    F(20, "soundAmbientDesktop", std::string, soundAmbientDesktop)    \
    F(21, "fightMusicDesktop", std::string, fightMusicDesktop)        \
    F(22, "preloader", boost::optional<int32_t>, preloader)           \
    F(23, "areaBack", std::string, areaBack)                          \
    F(24, "areaFrontSwf", boost::optional<std::string>, areaFrontSwf) \
    F(25, "title", std::string, title)                                \
    F(26, "deathmatch", bool, deathmatch)                             \
    F(27, "kindDeathmatch", bool, kindDeathmatch)                     \
    F(28, "groupId", int32_t, groupId)                                \
    F(29, "clientData", std::string, clientData)                      \
    F(30, "hideFlag", bool, hideFlag)                                

class Area {
    AMF_RECORD(Area, AREA_FIELDS)
};
AMF_RECORD_READER(Area, readArea)
