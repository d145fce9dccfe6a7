#pragma once

#include "data/BaseUser.h"
#include "data/ItemData.h"

// One auction lot. The last four properties belong to lots that the auction
// window makes from NPC store offers; lots from the server keep them cleared.
#define LOT_PROPERTIES(P)                                        \
    P(0, "id", int32_t, id, Id)                                   \
    P(1, "user", BaseUser, user, User)                            \
    P(2, "item", ItemData, item, Item)                            \
    P(3, "price", int32_t, price, Price)                          \
    P(4, "buyout", int32_t, buyout, Buyout)                       \
    P(5, "minPrice", int32_t, minPrice, MinPrice)                 \
    P(6, "time", double, time, Time)                              \
    P(7, "cancel", bool, cancel, Cancel)                          \
    P(8, "status", std::string, status, Status)                   \
    P(9, "bid", bool, bid, Bid)                                   \
    P(10, "myBid", bool, myBid, MyBid)

#define LOT_STORE_PROPERTIES(P)                                  \
    P(11, "", bool, storeLimited, StoreLimited)                   \
    P(12, "", bool, storeOffer, StoreOffer)                       \
    P(13, "", int32_t, moneyType, MoneyType)                      \
    P(14, "", int32_t, badge, Badge)

class Lot {
    AMF_PROPERTIES(Lot, LOT_PROPERTIES)
    LOT_STORE_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

    static Lot fromAmf(const core::Amf& source);

    // Clears the lot for reuse by the auction's actions panel; status and
    // badge keep their values.
    void reset();

private:
    LOT_STORE_PROPERTIES(AMF_PROPERTY_MEMBER_)
};

inline Lot readLot(const core::Amf& source) { return Lot::fromAmf(source); }
