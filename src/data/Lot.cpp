#include "data/Lot.h"

Lot Lot::fromAmf(const core::Amf& source)
{
    Lot lot;
    lot.readProperties(source);
    return lot;
}

void Lot::reset()
{
    setId(0);
    setUser(BaseUser());
    setItem(ItemData());
    setPrice(0);
    setBuyout(0);
    setMinPrice(0);
    setTime(0.0);
    setCancel(false);
    setBid(false);
    setMyBid(false);
    setStoreLimited(false);
    setStoreOffer(false);
    setMoneyType(0);
}
