#pragma once

#include "data/AmfRecord.h"

// A number for payment by text message (static table "smsNumbers").
// "currency" is a text here but a number in "payTypes".
#define SMS_NUMBER_FIELDS(F)                      \
    F(0, "countryId", int32_t, countryId)         \
    F(1, "pfx", std::string, pfx)                 \
    F(2, "phone", std::string, phone)             \
    F(3, "real", double, real)                    \
    F(4, "price", double, price)                  \
    F(5, "currency", std::string, currency)       \
    F(6, "description", std::string, description)

class SmsNumber {
    AMF_RECORD(SmsNumber, SMS_NUMBER_FIELDS)
};
AMF_RECORD_READER(SmsNumber, readSmsNumber)
