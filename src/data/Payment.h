#pragma once

#include "data/AmfRecord.h"

// A product of the platform's purchase store (static table "mobilePayments",
// keyed by text). "price" is in hundredths of the currency unit; a
// "moneyType" of 0 keeps the product out of the store list.
#define PAYMENT_FIELDS(F)                       \
    F(0, "platform", int32_t, platform)         \
    F(1, "bundleId", std::string, bundleId)     \
    F(2, "moneyType", int32_t, moneyType)       \
    F(3, "amount", int32_t, amount)             \
    F(4, "price", int32_t, price)               \
    F(5, "chestTplId", int32_t, chestTplId)     \
    F(6, "imageBg", std::string, imageBg)       \
    F(7, "imageChest", std::string, imageChest) \
    F(8, "npcAction", int32_t, npcAction)

class Payment {
    AMF_RECORD(Payment, PAYMENT_FIELDS)
};
AMF_RECORD_READER(Payment, readPayment)
