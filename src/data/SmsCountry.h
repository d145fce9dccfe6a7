#pragma once

#include "data/AmfRecord.h"

// A country served by payments by text message (static table
// "smsCountries").
#define SMS_COUNTRY_FIELDS(F)         \
    F(0, "id", int32_t, id)           \
    F(1, "title", std::string, title) \
    F(2, "order", int32_t, order)     \
    F(3, "flag", std::string, flag)

class SmsCountry {
    AMF_RECORD(SmsCountry, SMS_COUNTRY_FIELDS)
};
AMF_RECORD_READER(SmsCountry, readSmsCountry)
