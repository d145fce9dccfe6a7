#pragma once

#include "data/AmfRecord.h"

// The loan the player has taken.
#define LOAN_FIELDS(F) \
    F(0, "amount", int32_t, amount) \
    F(1, "max", int32_t, max) \
    F(2, "time", double, time) \
    F(3, "expireTime", double, expireTime) \
    F(4, "reminderTaskId", int32_t, reminderTaskId) \
    F(5, "emailReminderTaskId", int32_t, emailReminderTaskId)

class Loan {
    AMF_RECORD(Loan, LOAN_FIELDS)
};
AMF_RECORD_READER(Loan, readLoan)
