#pragma once

#include "data/FightResultVO.h"
#include "data/RecordEvent.h"

// The server event "fightResults": the outcome of a fight for the player.
class FightResults : public RecordEvent<FightResultVO> {
public:
    explicit FightResults(const core::Amf& message) : RecordEvent(message, ServerEventCode::FightResults) {}
};
