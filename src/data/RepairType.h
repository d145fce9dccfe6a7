#pragma once

#include "data/AmfRecord.h"

// A repair type (static table "repairTypes").
#define REPAIR_TYPE_PROPERTIES(P) \
    P(0, "costRate", double, costRate, CostRate) \
    P(1, "id", int32_t, id, Id) \
    P(2, "itemDmg", int32_t, itemDmg, ItemDmg) \
    P(3, "title", std::string, title, Title) \
    P(4, "type", int32_t, type, Type)

class RepairType {
    AMF_PROPERTY_CLASS(RepairType, REPAIR_TYPE_PROPERTIES)
};
AMF_RECORD_READER(RepairType, readRepairType)
