#include "player/UserVO.h"

#include "data/Area.h"
#include "data/Badge.h"
#include "data/World.h"

#include <algorithm>
#include <climits>

int32_t UserVO::getHp() const
{
    if (serverTime <= hpT0)
        return 0;
    if (serverTime > hpT1 || hpT1 <= hpT0)
        return maxHp;
    return int32_t((serverTime - hpT0) * double(maxHp) / (hpT1 - hpT0));
}

int32_t UserVO::isAllyArea() const
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(areaId);
    const int32_t areaKind = it == areas.end() ? 0 : it->second.kind();
    return areaKind != 0 && areaKind == kind ? 1 : 0;
}

int32_t UserVO::isEnemyArea() const
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(areaId);
    const int32_t areaKind = it == areas.end() ? 0 : it->second.kind();
    return areaKind != 0 && areaKind != kind ? 1 : 0;
}

double UserVO::getAttr(const std::string& name) const
{
    const auto it = attrs.find(name);
    return it == attrs.end() ? 0.0 : it->second;
}

int32_t UserVO::hasBuff(int32_t itemTplId) const
{
    for (const BuffVO& buff : buffs) {
        if (buff.itemTplId == itemTplId)
            return 1;
    }
    return 0;
}

const TaskVO::GoalProgress* UserVO::findTaskGoalProgress(int32_t goalId) const
{
    for (const auto& task : tasks) {
        if (const TaskVO::GoalProgress* progress = task.second.findGoalProgress(goalId))
            return progress;
    }
    return nullptr;
}

int32_t UserVO::getBadgeCount(int32_t badgeId) const
{
    const auto& badges = World::instance().getBadges();
    const auto it = badges.find(badgeId);
    if (it == badges.end())
        return 0;
    const int32_t tplId = it->second.itemTplId();
    int64_t total = 0;
    for (const ItemEntry& entry : bag.items)
        if (entry.itemTplId == tplId)
            total += entry.countIn("bag");
    return int32_t(std::clamp<int64_t>(total, 0, INT32_MAX));
}
