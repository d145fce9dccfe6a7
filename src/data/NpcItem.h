#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// One shop offer: an item template that an NPC sells, its price, currency,
// conditions and presentation (static table "npcItems"). An absent
// "condVisible" makes the offer visible.
#define NPC_ITEM_FIELDS(F)                                  \
    F(0, "id", int32_t, id)                                  \
    F(1, "npcId", int32_t, npcId)                            \
    F(2, "itemTplId", int32_t, itemTplId)                    \
    F(3, "price", int32_t, price)                            \
    F(4, "moneyType", int32_t, moneyType)                    \
    F(5, "npcItemGroupId", int32_t, npcItemGroupId)          \
    F(6, "cluster", int32_t, cluster)                        \
    F(7, "condVisible", ExpressionTree, condVisible)         \
    F(8, "condBuy", ExpressionTree, condBuy)                 \
    F(9, "condBestDeal", ExpressionTree, condBestDeal)       \
    F(10, "hidden", bool, hidden)                            \
    F(11, "autoUse", bool, autoUse)                          \
    F(12, "badge", int32_t, badge)                           \
    F(13, "bestdeal", bool, bestdeal)                        \
    F(14, "restricted", std::string, restricted)             \
    F(15, "key", std::string, key)                           \
    F(16, "single", bool, single)                            \
    F(17, "discount", int32_t, discount)                     \
    F(18, "discountBgIcon", std::string, discountBgIcon)

class NpcItem {
    AMF_RECORD(NpcItem, NPC_ITEM_FIELDS)
};
AMF_RECORD_READER(NpcItem, readNpcItem)
