#pragma once

#include <cstdint>
#include <string>

class BuffData;

// The value describing one buff on a player, a fighter, a ship or a dragon.
class GUIBuffData {
public:
    GUIBuffData() = default;
    explicit GUIBuffData(const BuffData& buff);
    virtual ~GUIBuffData() = default;
    GUIBuffData(const GUIBuffData&) = default;
    GUIBuffData& operator=(const GUIBuffData&) = default;

    // Fills the fields of a fight award's or the healer's buff: id, injury,
    // template, times and texts; the buff cannot be removed.
    template <typename Effect>
    void initFromEffect(const Effect& e)
    {
        *this = GUIBuffData();
        id = e.getId();
        injuryId = e.getInjuryId();
        itemTplId = e.getItemTplId();
        createTime = e.getCreateTime();
        expireTime = e.getExpireTime();
        firstText = e.getFirstText();
        secondText = e.getSecondText();
        denyDrop = true;
    }

    // The healer's price of removing the buff: 0 for an unknown template or a
    // buff that cannot be removed; the template's drop price without an
    // injury; otherwise the injury's hourly price, adjusted by the player's
    // heal multiplier unless a heal rank of the quality applies.
    int32_t healCost() const;

    int32_t id = 0;
    int32_t targetId = 0;
    bool ownerFlag = false;
    bool announceExpiry = false;
    int32_t injuryId = 0;
    int32_t itemTplId = 0;
    int32_t dropRound = 0;
    double createTime = 0.0;
    double expireTime = 0.0;
    bool denyDrop = false;
    std::string firstText;
    std::string secondText;
};
