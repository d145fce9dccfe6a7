#pragma once

#include "core/ExpressionObject.h"
#include "features/quests/TaskVO.h"
#include "player/BgVO.h"
#include "player/BuffVO.h"
#include "player/ClanVO.h"
#include "player/CpyItemsCL.h"
#include "player/DockVO.h"
#include "player/ShipVO.h"
#include "player/DragonVO.h"
#include "data/UserMoneyBonus.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The logged-in player. This holds the state that the conditions and
// formulas of the static data read; the server's updates fill it.
class UserVO : public ExpressionObject {
public:
    // The moderation and guard rights of the "access" record.
    struct Access {
        bool gameModerator = false;
        bool gameSuperModerator = false;
        bool guard = false;
        bool superGuard = false;
    };

    // Current hit points: they grow linearly from 0 at hpT0 to the maximum at
    // hpT1 on the server clock (serverTime).
    int32_t getHp() const override;
    int32_t getMaxHp() const override { return maxHp; }
    int32_t getLevel() const override { return level; }
    int32_t getId() const override { return id; }
    int32_t getBotTplId() const override { return botTplId; }
    int32_t isAllyArea() const override;
    int32_t isEnemyArea() const override;
    int32_t hasDragon() const override { return dragon.getTemplate() ? 1 : 0; }
    int32_t getKind() const override { return kind; }
    int32_t getAreaId() const override { return areaId; }
    int32_t getGender() const override { return gender; }
    int32_t getTrend() const override { return trend; }
    int32_t isClanInWar() const override { return clan.id != 0 && clan.inWar ? 1 : 0; }
    double getAttr(const std::string& name) const override;
    int32_t getRank() const override { return rank; }
    int32_t getRank2() const override { return rank2; }
    int32_t getRealMoney() const override { return realMoney < 0 ? 0 : realMoney; }
    int32_t getMoney() const override { return money < 0 ? 0 : money; }
    ExpressionObject* getClan() const override { return const_cast<ClanVO*>(&clan); }
    int32_t getClanId() const override { return clan.id; }
    int32_t hasBuff(int32_t itemTplId) const override;
    const std::string& getName() const override { return nick; }

    const ClanVO& getClanVO() const { return clan; }
    const DragonVO& getDragon() const { return dragon; }
    DragonVO& getDragon() { return dragon; }
    const CpyItemsCL& getBag() const { return bag; }
    // How many of the badge the player holds: the bag's items of the badge's
    // item template; 0 for an unknown badge.
    int32_t getBadgeCount(int32_t badgeId) const;
    const DockVO& getDock() const { return dock; }
    const UserMoneyBonus& getMoneyBonus() const { return moneyBonus; }
    const BgVO& getBg() const { return bg; }

    // The progress of the goal in any of the player's tasks; null when none.
    const TaskVO::GoalProgress* findTaskGoalProgress(int32_t goalId) const;
    bool isInPrison() const { return inPrison; }
    bool hasClanPermission(const std::string& permission) const { return clanPermissions.count(permission) != 0; }
    int32_t getDragonformItemValue() const { return dragonformItemValue; }

    int32_t id = 0;
    int32_t level = 0;
    int32_t kind = 0;
    int32_t areaId = 0;
    int32_t gender = 0;
    int32_t trend = 0;
    int32_t rank = 0;
    int32_t rank2 = 0;
    int32_t botTplId = 0;
    std::string nick;
    int32_t maxHp = 0;
    double hpT0 = 0.0;
    double hpT1 = 0.0;
    double serverTime = 0.0;
    std::map<std::string, double> attrs;
    int32_t realMoney = 0;
    int32_t money = 0;

    bool admin = false;
    int32_t activeFarmProf = 0;
    bool action = false;
    Access access;
    // Field 2 of the "married" record: the partner's nick, empty when single.
    std::string marriedTo;
    std::set<int32_t> recipes;
    std::set<int32_t> mounts;
    std::set<int32_t> achievements;
    std::vector<int32_t> book;
    std::map<int32_t, TaskVO> tasks;
    std::vector<BuffVO> buffs;
    int32_t punishmentCount = 0;
    std::map<int32_t, bool> activeEvents;
    bool inPrison = false;
    std::set<std::string> clanPermissions;
    int32_t dragonformItemValue = 0;

    ClanVO clan;
    DragonVO dragon;
    CpyItemsCL bag;
    DockVO dock;
    // The player's ships by ship key.
    std::map<std::string, ShipVO> ships;
    UserMoneyBonus moneyBonus;
    BgVO bg;
};
