#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A group of the VIP buff offer (static table "vipBuffGroups").
#define VIP_BUFF_GROUP_FIELDS(F) \
    F(0, "id", int32_t, id)                          \
    F(1, "title", std::string, title)                \
    F(2, "order", int32_t, order)                    \
    F(3, "condVisible", ExpressionTree, condVisible) \
    F(4, "iconMobile", std::string, iconMobile)     

class VipBuffGroup {
    AMF_RECORD(VipBuffGroup, VIP_BUFF_GROUP_FIELDS)
};
AMF_RECORD_READER(VipBuffGroup, readVipBuffGroup)
