#pragma once

#include "data/AmfRecord.h"

// A kind of on-screen notification (static table "notifications"). Field 0 is
// the text "type", not an id.
#define NOTIFICATION_KIND_FIELDS(F)                     \
    F(0, "type", std::string, type)                     \
    F(1, "clientTitle", std::string, clientTitle)       \
    F(2, "picture", std::string, picture)               \
    F(3, "timeOut", int32_t, timeOut)                   \
    F(4, "width", int32_t, width)                       \
    F(5, "height", int32_t, height)                     \
    F(6, "ignoreShowSetting", bool, ignoreShowSetting)  \
    F(7, "banner", int32_t, banner)                     \
    F(8, "preloaderId", int32_t, preloaderId)           \
    F(9, "confirmActionId", int32_t, confirmActionId)

class Notification {
    AMF_RECORD(Notification, NOTIFICATION_KIND_FIELDS)
};
AMF_RECORD_READER(Notification, readNotification)
