#pragma once

#include "data/AmfRecord.h"

using NickMap = AmfLongMap<std::string>;

// A complaint about a chat message. "from" is kept as the server sent it
// (any kind, nested members included): the moderation window shows it whole.
#define COMPLAINT_DATA_FIELDS(F)                     \
    F(0, "author", std::string, author)               \
    F(1, "from", core::Amf, from)                     \
    F(2, "to", NickMap, to)                           \
    F(3, "key", std::string, key)                     \
    F(4, "lang", std::string, lang)                   \
    F(5, "msg", std::string, msg)                     \
    F(6, "type", std::string, type)                   \
    F(7, "channel", int32_t, channel)                 \
    F(8, "url", std::string, url)                     \
    F(9, "msgTime", double, msgTime)                  \
    F(10, "complaintTime", double, complaintTime)

class ComplaintData {
    AMF_RECORD(ComplaintData, COMPLAINT_DATA_FIELDS)
};
AMF_RECORD_READER(ComplaintData, readComplaintData)
