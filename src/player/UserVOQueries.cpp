// Questions about the player that need the battleground, the store, the
// tasks or the dock beside the record.

#include "player/UserVO.h"

#include "data/ItemTpl.h"
#include "data/NpcItem.h"
#include "data/SeaportSettings.h"
#include "data/Settings.h"
#include "data/TaskGoal.h"
#include "data/World.h"

int32_t UserVO::getBattlegroundTeamOf(const BaseUser& user) const
{
    for (const auto& entry : bg.users) {
        if (entry.second.nick() == user.nick())
            return bg.team;
    }
    return 3 - bg.team;
}

const NpcItem* UserVO::findAffordableItemPrice(int32_t itemTplId) const
{
    const World& world = World::instance();
    const auto& tpls = world.getItemTpls();
    const auto tpl = tpls.find(itemTplId);
    if (tpl == tpls.end() || tpl->second.packItemTplId() == 0)
        return nullptr;
    const NpcItem* offer = world.findNpcItem(world.getSettings().globalStoreNpc(), tpl->second.packItemTplId());
    if (!offer)
        return nullptr;
    if (offer->moneyType() == world.getEnumValue("moneyType", "game"))
        return getMoney() >= offer->price() ? offer : nullptr;
    if (offer->moneyType() == world.getEnumValue("moneyType", "real"))
        return getRealMoney() >= offer->price() ? offer : nullptr;
    return nullptr;
}

const GoalVO* UserVO::findTaskGoalProgress(int32_t goalId) const
{
    const auto& goals = World::instance().getTaskGoals();
    const auto goal = goals.find(goalId);
    if (goal == goals.end())
        return nullptr;
    const auto task = tasks.find(goal->second.taskId());
    return task == tasks.end() ? nullptr : task->second.findGoal(goalId);
}

std::string UserVO::getCrewShipKey() const
{
    const DockShips& ships = dock.getShips();
    if (party.getId().empty() || ships.empty() ||
        party.getTplId() != World::instance().getSeaportSettings().partyTplId())
        return std::string();
    const auto ship = ships.find(party.getId());
    return ship == ships.end() ? std::string() : ship->first;
}

bool UserVO::isEnemyClanMember(const BaseUser& user) const
{
    const BaseUser::Clan& other = user.clan();
    if (clan.id == 0 || other.title().empty() || other.title() == clan.title || activeEvents.clanAssaultBlocked)
        return false;
    const bool atWar = clan.inWar.getId() == other.id() && clan.inWarFlag != 0;
    if (clan.isAllianceAtWarWith(other.id()))
        return atWar || clan.clanAllianceAssault;
    return atWar;
}
