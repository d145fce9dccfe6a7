#pragma once

#include "data/AmfRecord.h"

// What a ship journal entry moved: from, to and the hold's fullness.
#define JOURNAL_RECORD_PARAMS_FIELDS(F) \
    F(0, "from", int32_t, from) \
    F(1, "to", int32_t, to) \
    F(2, "holderFullness", int32_t, holderFullness)

class JournalRecordParams {
    AMF_RECORD(JournalRecordParams, JOURNAL_RECORD_PARAMS_FIELDS)
};
AMF_RECORD_READER(JournalRecordParams, readJournalRecordParams)
