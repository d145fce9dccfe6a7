#pragma once

#include "data/AmfRecord.h"

// A chat channel (static table "chatChannels", keyed by the channel number
// that messages carry; no id field). "textColor" is plain colour text;
// "checkFunction" names the check that lets the player use the channel.
#define CHAT_CHANNEL_FIELDS(F)                        \
    F(0, "title", std::string, title)                 \
    F(1, "channel", int32_t, channel)                 \
    F(2, "bit", int32_t, bit)                         \
    F(3, "textColor", std::string, textColor)         \
    F(4, "iconType", int32_t, iconType)               \
    F(5, "hideInInput", bool, hideInInput)            \
    F(6, "hideInSettings", bool, hideInSettings)      \
    F(7, "checkFunction", std::string, checkFunction) \
    F(8, "langDepend", bool, langDepend)

class ChatChannel {
    AMF_RECORD(ChatChannel, CHAT_CHANNEL_FIELDS)
};
AMF_RECORD_READER(ChatChannel, readChatChannel)
