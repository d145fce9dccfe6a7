#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A buff of the VIP buff offer (static table "buffItems"); indexes 0 to 3 as
// in VipBuffGroup.
#define BUFF_ITEM_FIELDS(F) \
    F(0, "id", int32_t, id)                           \
    F(1, "title", std::string, title)                 \
    F(2, "order", int32_t, order)                     \
    F(3, "condVisible", ExpressionTree, condVisible)  \
    F(4, "articleId", int32_t, articleId)             \
    F(5, "buffId", int32_t, buffId)                   \
    F(6, "vipBuffGroupsId", int32_t, vipBuffGroupsId)

class BuffItem {
    AMF_RECORD(BuffItem, BUFF_ITEM_FIELDS)
};
AMF_RECORD_READER(BuffItem, readBuffItem)
