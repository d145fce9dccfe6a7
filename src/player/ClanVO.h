#pragma once

#include "core/ExpressionObject.h"
#include "player/ItemEntry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The player's clan as the expressions see it. The player always has one;
// its id is 0 when the player is in no clan.
class UserFarmPointVO;

class ClanVO : public ExpressionObject {
public:
    // The leader's user record; the expressions read its nick.
    struct Leader {
        std::string nick;
    };

    const Leader& getLeader() const { return leader; }
    const std::vector<ItemEntry>& getItems() const { return items; }

    int32_t getLevel() const override { return level; }
    int32_t getId() const override { return id; }
    int32_t getKind() const override { return kind; }
    int32_t isClanInWar() const override { return inWar ? 1 : 0; }
    double getAttr(const std::string& name) const override;
    int32_t getRealMoney() const override { return realMoney; }
    int32_t getMoney() const override { return money; }
    ExpressionObject* getClan() const override { return const_cast<ClanVO*>(this); }
    int32_t getClanId() const override { return id; }
    const std::string& getName() const override { return title; }

    int32_t id = 0;
    int32_t level = 0;
    int32_t kind = 0;
    bool inWar = false;
    std::map<std::string, double> attrs;
    int32_t realMoney = 0;
    int32_t money = 0;
    std::string title;
    Leader leader;
    std::vector<ItemEntry> items;

    // ---- The clan's farm points: clan war, Sidians and lighthouse points
    // (by the point's farm), shared with the copies of the record.
    std::map<int32_t, std::shared_ptr<UserFarmPointVO>> farmPoints;
    std::map<int32_t, std::shared_ptr<UserFarmPointVO>> areaFarmPoints;
};
