#pragma once

#include "data/AmfRecord.h"

// A type of chat message (static table "msgTypes", keyed by text).
#define MSG_TYPE_FIELDS(F)             \
    F(0, "code", std::string, code)    \
    F(1, "title", std::string, title)  \
    F(2, "order", double, order)       \
    F(3, "important", bool, important)

class MsgType {
    AMF_RECORD(MsgType, MSG_TYPE_FIELDS)
};
AMF_RECORD_READER(MsgType, readMsgType)
