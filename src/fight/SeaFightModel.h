#pragma once

#include "core/EventListener.h"

#include <cstdint>
#include <map>

// The current sea fight as the player model reads it. The process-wide model
// listens on Model, for its whole life, to the sea-fight scene's clicks
// (holes, shields, targets, the turn) and to the loaded turn wheel.
class SeaFightModel : public EventListener {
public:
    static SeaFightModel& instance();
    // Clears the fight: ids to 0, the captain's advice to none (-1), flags,
    // ammunition and times emptied. The subscriptions stay.
    void reset();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // The sea fight's template has "trueAmmo": its shots use real items.
    bool usesRealAmmo() const { return trueAmmo; }
    // The loaded ammunition of the item template; 0 when none.
    int32_t getAmmoCount(int32_t itemTplId) const
    {
        const auto it = ammo.find(itemTplId);
        return it == ammo.end() ? 0 : it->second;
    }

    bool trueAmmo = false;
    std::map<int32_t, int32_t> ammo;

    bool inSeaFight = false;
    // "id" of the sea-fight state record; 0 outside a fight.
    int32_t fightId = 0;
    double startTime = 0.0;
    // The ammunition and the enemy part the captain recommended; -1 = none.
    int32_t recommendedAmmo = -1;
    int32_t recommendedPart = -1;
};
