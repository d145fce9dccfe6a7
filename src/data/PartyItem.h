#pragma once

#include "data/ItemData.h"

// An item of the party's loot list: the item and the member's vote on it.
class PartyItem : public ItemData {
public:
    static PartyItem fromAmf(const core::Amf& source)
    {
        PartyItem item;
        static_cast<ItemData&>(item) = ItemData::fromAmf(source);
        item.setVote(source["vote"].toInt());
        return item;
    }

    int32_t getVote() const { return vote_; }
    void setVote(int32_t vote) { vote_ = vote; }

private:
    int32_t vote_ = 0;
};

inline PartyItem readPartyItem(const core::Amf& source) { return PartyItem::fromAmf(source); }
