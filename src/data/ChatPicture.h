#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A picture that rich texts embed and the world map places (static table
// "chatPictures", keyed by name). "clientData" holds the "mapId:", "x:" and
// "y:" of its place on the world map.
#define CHAT_PICTURE_FIELDS(F)                           \
    F(0, "code", std::string, code)                      \
    F(1, "urlMobile", std::string, urlMobile)            \
    F(2, "width", int32_t, width)                        \
    F(3, "height", int32_t, height)                      \
    F(4, "userCondition", ExpressionTree, userCondition) \
    F(5, "clientData", std::string, clientData)

class ChatPicture {
    AMF_RECORD(ChatPicture, CHAT_PICTURE_FIELDS)
};
AMF_RECORD_READER(ChatPicture, readChatPicture)
