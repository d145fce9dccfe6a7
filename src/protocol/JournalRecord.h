#pragma once

#include "protocol/JournalRecordParams.h"

// One entry of a ship's journal.
#define JOURNAL_RECORD_FIELDS(F) \
    F(0, "uid", int32_t, uid) \
    F(1, "time", double, time) \
    F(2, "actCode", int32_t, actCode) \
    F(3, "params", JournalRecordParams, params)

class JournalRecord {
    AMF_RECORD(JournalRecord, JOURNAL_RECORD_FIELDS)
};
AMF_RECORD_READER(JournalRecord, readJournalRecord)
