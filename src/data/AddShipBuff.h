#pragma once

#include "data/BuffData.h"
#include "protocol/BaseEvent.h"

// The server event "addShipBuff": a buff of a ship. The buff's members sit
// beside "shipId" in the message itself.
class AddShipBuff : public BaseEvent {
public:
    explicit AddShipBuff(const core::Amf& message) : BaseEvent(message, toInt(ServerEventCode::AddShipBuff))
    {
        setShipId(message["shipId"].toString());
        setBuff(readBuffData(message));
    }

    const std::string& getShipId() const { return shipId_; }
    void setShipId(const std::string& id) { shipId_ = id; }
    const BuffData& getBuff() const { return buff_; }
    void setBuff(const BuffData& buff) { buff_ = buff; }

private:
    std::string shipId_;
    BuffData buff_;
};
