#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A farm of a profession (static table "farms"). A "resourceFarmId" or
// "toolFarmId" of 0 means the point's own farm. An absent "condStart" lets
// every player start gathering.
#define FARM_FIELDS(F)                                                  \
    F(0, "id", int32_t, id)                                              \
    F(1, "profId", int32_t, profId)                                      \
    F(2, "resourceFarmId", int32_t, resourceFarmId)                      \
    F(3, "toolFarmId", int32_t, toolFarmId)                              \
    F(4, "mapIcon", std::string, mapIcon)                                \
    F(5, "badIcon", std::string, badIcon)                                \
    F(6, "statusWindowCaption", std::string, statusWindowCaption)        \
    F(7, "code", int32_t, code)                                          \
    F(8, "toolsCaption", std::string, toolsCaption)                      \
    F(9, "seedsCaption", std::string, seedsCaption)                      \
    F(10, "netsCaption", std::string, netsCaption)                       \
    F(11, "improvesCaption", std::string, improvesCaption)               \
    F(12, "resourcesCaption", std::string, resourcesCaption)             \
    F(13, "onlyMeatCaption", std::string, onlyMeatCaption)               \
    F(14, "maxActivePointsCnt", int32_t, maxActivePointsCnt)             \
    F(15, "useCntCaption", std::string, useCntCaption)                   \
    F(16, "farmBots", bool, farmBots)                                    \
    F(17, "netStatusIcon", std::string, netStatusIcon)                   \
    F(18, "seedStatusIcon", std::string, seedStatusIcon)                 \
    F(19, "waterStatusIcon", std::string, waterStatusIcon)               \
    F(20, "readyStatusIcon", std::string, readyStatusIcon)               \
    F(21, "deadStatusIcon", std::string, deadStatusIcon)                 \
    F(22, "needNet", bool, needNet)                                      \
    F(23, "watering", bool, watering)                                    \
    F(24, "needToolOnStart", bool, needToolOnStart)                      \
    F(25, "needToolOnGather", bool, needToolOnGather)                    \
    F(26, "needItemTplId", int32_t, needItemTplId)                       \
    F(27, "improvement", bool, improvement)                              \
    F(28, "needToolOnStartMsg", std::string, needToolOnStartMsg)         \
    F(29, "needToolOnGatherMsg", std::string, needToolOnGatherMsg)       \
    F(30, "needItemTplMsg", std::string, needItemTplMsg)                 \
    F(31, "seedAltCaption", std::string, seedAltCaption)                 \
    F(32, "seedMouseAction", std::string, seedMouseAction)               \
    F(33, "netAltCaption", std::string, netAltCaption)                   \
    F(34, "netMouseAction", std::string, netMouseAction)                 \
    F(35, "growAltCaption", std::string, growAltCaption)                 \
    F(36, "seedName", std::string, seedName)                             \
    F(37, "readyAltCaption", std::string, readyAltCaption)               \
    F(38, "readyMouseAction", std::string, readyMouseAction)             \
    F(39, "readyItemsCaption", std::string, readyItemsCaption)           \
    F(40, "deadAltCaption", std::string, deadAltCaption)                 \
    F(41, "deadMouseAction", std::string, deadMouseAction)               \
    F(42, "deadDescription", std::string, deadDescription)               \
    F(43, "blockAltCaption", std::string, blockAltCaption)               \
    F(44, "seedItemsCaption", std::string, seedItemsCaption)             \
    F(45, "netWindowCaption", std::string, netWindowCaption)             \
    F(46, "seedWindowCaption", std::string, seedWindowCaption)           \
    F(47, "seedIcon", std::string, seedIcon)                             \
    F(48, "seedWindowDescription", std::string, seedWindowDescription)   \
    F(49, "improveWindowCaption", std::string, improveWindowCaption)     \
    F(50, "improveIcon", std::string, improveIcon)                       \
    F(51, "improveWindowDescription", std::string, improveWindowDescription) \
    F(52, "currentImproveTitle", std::string, currentImproveTitle)       \
    F(53, "improvementDuration", double, improvementDuration)            \
    F(54, "attackBotTplId", int32_t, attackBotTplId)                     \
    F(55, "condStart", ExpressionTree, condStart)

class Farm {
    AMF_RECORD(Farm, FARM_FIELDS)
};
AMF_RECORD_READER(Farm, readFarm)
