#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A ship that a clan can build (static table "shipTpls"). "prevTplId" names
// the template this one upgrades; "skills" are the base attributes the ship's
// equipment adds to.
#define SHIP_TPL_FIELDS(F)                                           \
    F(0, "id", int32_t, id)                                          \
    F(1, "title", std::string, title)                                \
    F(2, "order", int32_t, order)                                    \
    F(3, "minClanLevel", int32_t, minClanLevel)                      \
    F(4, "prevTplId", int32_t, prevTplId)                            \
    F(5, "moneyType", int32_t, moneyType)                            \
    F(6, "price", int32_t, price)                                    \
    F(7, "buildCond", ExpressionTree, buildCond)                     \
    F(8, "buildDuration", double, buildDuration)                     \
    F(9, "kind", int32_t, kind)                                      \
    F(10, "quality", int32_t, quality)                               \
    F(11, "skills", AmfMap<double>, skills)                          \
    F(12, "repairMoneyType", int32_t, repairMoneyType)               \
    F(13, "repairPrice", int32_t, repairPrice)                       \
    F(14, "repairDuration", double, repairDuration)                  \
    F(15, "backPictureMobile", std::string, backPictureMobile)       \
    F(16, "picture", std::string, picture)                           \
    F(17, "seafightWheel", std::string, seafightWheel)               \
    F(18, "seafightWheelPositionX", int32_t, seafightWheelPositionX) \
    F(19, "seafightWheelPositionY", int32_t, seafightWheelPositionY) \
    F(20, "seafightPlayerShip", std::string, seafightPlayerShip)     \
    F(21, "seafightEnemyShip", std::string, seafightEnemyShip)

class ShipTpl {
    AMF_RECORD(ShipTpl, SHIP_TPL_FIELDS)
};
AMF_RECORD_READER(ShipTpl, readShipTpl)
