#pragma once

#include "core/EventListener.h"
#include "data/FightResultVO.h"

#include <map>
#include <string>

// The player's fight results between their arrival and their display: each
// waits half a second of frame ticks, then goes to the fight-results window
// or, while a fight runs, to the fight model's listeners (a notification
// tile). Subscribed to the tick only while a result waits.
class FightResultsCL : public EventListener {
public:
    ~FightResultsCL() override;

    // Stores the result under its fight id and starts its half second.
    void addResult(const FightResultVO& result);
    // Delivers one result; see the .cpp for the rule.
    void deliverResult(const FightResultVO& result, bool force);
    // Forgets every result and leaves the tick.
    void clear();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::string lastSkinnerFightId;
    std::map<std::string, FightResultVO> results;
    // Seconds left per fight id.
    std::map<std::string, double> timers;
    FightResultVO emptyResult;
};
