#pragma once

#include <cstdint>
#include <map>

// The current sea fight as the player model reads it.
class SeaFightModel {
public:
    static SeaFightModel& instance();
    // Clears the sea-fight state (after a log-out).
    void reset() { *this = SeaFightModel(); }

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
    int32_t fightId = 0;
    double startTime = 0.0;
};
