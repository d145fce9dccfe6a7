#pragma once

#include "data/AmfRecord.h"

// The settings of the bank's payment pages (static table "paymentSettings",
// one record). "fixPayments" is a comma-separated list of whole numbers;
// "standartSums" (spelled so) maps an amount to its standard sum.
#define PAYMENT_SETTINGS_FIELDS(F)                                \
    F(0, "discountCollection", int32_t, discountCollection)       \
    F(1, "discountDescription", std::string, discountDescription) \
    F(2, "discountValue", int32_t, discountValue)                 \
    F(3, "bonusCollection", int32_t, bonusCollection)             \
    F(4, "bonusDescription", std::string, bonusDescription)       \
    F(5, "bonusItemTplId", int32_t, bonusItemTplId)               \
    F(6, "minPayment", int32_t, minPayment)                       \
    F(7, "fixPayments", std::string, fixPayments)                 \
    F(8, "standartSums", AmfLongMap<int32_t>, standartSums)       \
    F(9, "fixUserPayment", int32_t, fixUserPayment)               \
    F(10, "chestMinLevel", int32_t, chestMinLevel)                \
    F(11, "chestTimeSession", int32_t, chestTimeSession)          \
    F(12, "pwUrl", std::string, pwUrl)                            \
    F(13, "smsUrl", std::string, smsUrl)

class PaymentSettings {
    AMF_RECORD(PaymentSettings, PAYMENT_SETTINGS_FIELDS)
};
AMF_RECORD_READER(PaymentSettings, readPaymentSettings)
