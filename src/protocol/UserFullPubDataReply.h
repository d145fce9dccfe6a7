#pragma once

#include "data/UserFullPubData.h"
#include "protocol/BaseEvent.h"

// The reply to "getUserFullPubData": the full public data of a player,
// completed from the static tables (a bot template's gender and looks, the
// mount granted by a buff).
class UserFullPubDataReply : public BaseEvent {
public:
    explicit UserFullPubDataReply(const core::Amf& message);

    virtual const UserFullPubData& userFullPubData() const { return data_; }
    virtual void setUserFullPubData(const UserFullPubData& value)
    {
        if (&value != &data_)
            data_ = value;
    }

private:
    UserFullPubData data_;
};
