#pragma once

#include "data/AmfRecord.h"

// A payment method of the bank (static table "payTypes"). "currency" is the
// "code" of a currency, a number here but a text in "smsNumbers".
#define PAY_TYPE_FIELDS(F)                                 \
    F(0, "id", int32_t, id)                                \
    F(1, "order", double, order)                           \
    F(2, "description", std::string, description)          \
    F(3, "testMode", bool, testMode)                       \
    F(4, "logo", std::string, logo)                        \
    F(5, "adapter", std::string, adapter)                  \
    F(6, "mode", std::string, mode)                        \
    F(7, "currency", int32_t, currency)                    \
    F(8, "rate", double, rate)                             \
    F(9, "ante", double, ante)                             \
    F(10, "phone", bool, phone)                            \
    F(11, "phoneZones", std::string, phoneZones)           \
    F(12, "additionalTitle", std::string, additionalTitle) \
    F(13, "terminal", bool, terminal)                      \
    F(14, "hideRealSelect", bool, hideRealSelect)          \
    F(15, "canBuyGame", bool, canBuyGame)                  \
    F(16, "link", std::string, link)

class PayType {
    AMF_RECORD(PayType, PAY_TYPE_FIELDS)
};
AMF_RECORD_READER(PayType, readPayType)
