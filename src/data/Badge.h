#pragma once

#include "data/AmfRecord.h"

// A badge (static table "badges"): the player holds as many as the bag holds
// items of its template.
#define BADGE_FIELDS(F)                                      \
    F(0, "id", int32_t, id)                                  \
    F(1, "title", std::string, title)                        \
    F(2, "itemTplId", int32_t, itemTplId)                    \
    F(3, "pictureMobile", std::string, pictureMobile)        \
    F(4, "pictureBigMobile", std::string, pictureBigMobile)

class Badge {
    AMF_RECORD(Badge, BADGE_FIELDS)
};
AMF_RECORD_READER(Badge, readBadge)
