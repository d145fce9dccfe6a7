#pragma once

#include "data/Injury.h"
#include "protocol/BaseEvent.h"

// The reply to "healInfo": the player's injuries and the healing figures.
#define HEAL_INFO_REPLY_PROPERTIES(P)                               \
    P(1, "injuries", AmfLongMap<Injury>, injuries, Injuries)        \
    P(2, "healMult", int32_t, healMult, HealMult)                   \
    P(3, "healRank", int32_t, healRank, HealRank)                   \
    P(4, "myHealRank", int32_t, myHealRank, MyHealRank)

class HealInfoReply : public BaseEvent {
    AMF_EVENT_CLASS(HealInfoReply, ServerEventCode::HealInfo, HEAL_INFO_REPLY_PROPERTIES)
};
