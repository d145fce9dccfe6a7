#pragma once

#include "data/AmfRecord.h"

// A kind of sea-fight ammunition (static table "seaFightAmmo").
#define SEA_FIGHT_AMMO_ITEM_FIELDS(F)             \
    F(0, "id", int32_t, id)                       \
    F(1, "title", std::string, title)             \
    F(2, "itemTplId", int32_t, itemTplId)         \
    F(3, "order", int32_t, order)                 \
    F(4, "picture", std::string, picture)         \
    F(5, "description", std::string, description) \
    F(6, "dmg", int32_t, dmg)                     \
    F(7, "injuryCnt", double, injuryCnt)          \
    F(8, "holeCnt", double, holeCnt)              \
    F(9, "holeStrength", int32_t, holeStrength)

class SeaFightAmmoItem {
    AMF_RECORD(SeaFightAmmoItem, SEA_FIGHT_AMMO_ITEM_FIELDS)
};
AMF_RECORD_READER(SeaFightAmmoItem, readSeaFightAmmoItem)
