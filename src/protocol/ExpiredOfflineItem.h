#pragma once

#include "data/AmfRecord.h"

// Items of one template that expired while the player was away.
#define EXPIRED_OFFLINE_ITEM_FIELDS(F) \
    F(0, "itemTplId", int32_t, itemTplId) \
    F(1, "cnt", int32_t, cnt)

class ExpiredOfflineItem {
    AMF_RECORD(ExpiredOfflineItem, EXPIRED_OFFLINE_ITEM_FIELDS)
};
AMF_RECORD_READER(ExpiredOfflineItem, readExpiredOfflineItem)
