#include "data/WorldExpressionModels.h"

#include "data/BgRole.h"
#include "data/BuffData.h"
#include "data/World.h"
#include "fight/model/DragonformVO.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "player/UserVO.h"

namespace worldexprmodels {

UserVO& user() { return World::instance().getUser(); }

template <class T>
const T* as(const ExpressionObject* object)
{
    return dynamic_cast<const T*>(object);
}

bool anyOf(const std::map<int32_t, BuffData>& buffs, const std::function<bool(int32_t, int32_t)>& test)
{
    for (const auto& buff : buffs) {
        if (test(buff.second.itemTplId(), buff.second.injuryId()))
            return true;
    }
    return false;
}

} // namespace worldexprmodels

ExpressionObject* WorldExpressionModels::player() const { return &worldexprmodels::user(); }

ExpressionObject* WorldExpressionModels::playerDragon() const
{
    DragonVO& dragon = worldexprmodels::user().getDragon();
    return dragon.getTemplate() ? &dragon : nullptr;
}

bool WorldExpressionModels::isEventActive(int32_t eventId) const { return worldexprmodels::user().activeEvents.isActive(eventId); }

int32_t WorldExpressionModels::bagItemCount(int32_t itemTplId, const char* place) const
{
    const ItemData* item = worldexprmodels::user().getBag().findItemByTpl(itemTplId, std::string());
    return item ? CpyItemsCL::countAt(*item, place) : 0;
}

double WorldExpressionModels::moneyBonus() const { return worldexprmodels::user().getMoneyBonus().getBonus(); }

bool WorldExpressionModels::findTask(int32_t taskId, bool& finished) const
{
    const auto& tasks = worldexprmodels::user().tasks;
    const auto task = tasks.find(taskId);
    if (task == tasks.end())
        return false;
    finished = task->second.isFinished();
    return true;
}

bool WorldExpressionModels::findTaskGoal(int32_t goalId, bool& complete) const
{
    const GoalVO* goal = worldexprmodels::user().findTaskGoal(goalId);
    if (!goal)
        return false;
    complete = goal->reached;
    return true;
}

bool WorldExpressionModels::isAdmin() const { return worldexprmodels::user().admin; }

bool WorldExpressionModels::isModerator() const
{
    const AccessType& access = worldexprmodels::user().access;
    return access.gameModerator() || access.gameSuperModerator();
}

bool WorldExpressionModels::isGuard() const
{
    const AccessType& access = worldexprmodels::user().access;
    return access.guard() || access.superGuard();
}

bool WorldExpressionModels::isInPrison() const { return worldexprmodels::user().isInPrison(); }
int32_t WorldExpressionModels::punishmentCount() const { return int32_t(worldexprmodels::user().punishments.size()); }

bool WorldExpressionModels::hasClanPermission(const std::string& permission) const
{
    return worldexprmodels::user().hasClanPermission(permission);
}

bool WorldExpressionModels::hasMount(int32_t mountId) const { return worldexprmodels::user().mounts.count(mountId) != 0; }
bool WorldExpressionModels::hasRecipe(int32_t recipeId) const { return worldexprmodels::user().recipes.count(recipeId) != 0; }
int32_t WorldExpressionModels::activeFarmProf() const { return worldexprmodels::user().activeFarmProf; }

void WorldExpressionModels::dock(int32_t& id, int32_t& tplId, int32_t& state) const
{
    const DockVO& dock = worldexprmodels::user().getDock();
    id = dock.getId();
    tplId = dock.getDockTplId();
    state = dock.getState();
}

bool WorldExpressionModels::bgRoleId(const std::string& nick, int32_t& roleId) const
{
    const BgRole* role = worldexprmodels::user().getBg().getUserRole(nick);
    if (!role)
        return false;
    roleId = role->id();
    return true;
}

bool WorldExpressionModels::anyBuff(const ExpressionObject* object,
                                    const std::function<bool(int32_t, int32_t)>& test) const
{
    if (const UserVO* u = worldexprmodels::as<UserVO>(object))
        return worldexprmodels::anyOf(u->buffs, test);
    if (const DragonVO* dragon = worldexprmodels::as<DragonVO>(object))
        return worldexprmodels::anyOf(dragon->getBuffs(), test);
    return false;
}

int64_t WorldExpressionModels::clanChestItemCount(const ExpressionObject* object) const
{
    const ClanVO* clan = worldexprmodels::as<ClanVO>(object);
    return clan ? clan->chestItemCount() : 0;
}

// A player in no clan has no leader, so an empty nick never matches one.
const std::string* WorldExpressionModels::clanLeaderNick(const ExpressionObject* object) const
{
    const ClanVO* clan = worldexprmodels::as<ClanVO>(object);
    return clan && clan->id != 0 ? &clan->leader.nick() : nullptr;
}

bool WorldExpressionModels::isInBgFight(const ExpressionObject* object) const
{
    const UserVO* u = worldexprmodels::as<UserVO>(object);
    return u && u->getBg().getTplId() != 0 && !u->getBg().isFinished();
}

bool WorldExpressionModels::hasAchievement(const ExpressionObject* object, int32_t id) const
{
    const UserVO* u = worldexprmodels::as<UserVO>(object);
    return u && u->achievements.count(id) != 0;
}

bool WorldExpressionModels::hasLearnedSpell(const ExpressionObject* object, int32_t spellId) const
{
    const UserVO* u = worldexprmodels::as<UserVO>(object);
    if (!u)
        return false;
    for (int32_t learned : u->book) {
        if (learned == spellId)
            return true;
    }
    return false;
}

bool WorldExpressionModels::isMarried(const ExpressionObject* object) const
{
    const UserVO* u = worldexprmodels::as<UserVO>(object);
    return u && !u->married.nick().empty();
}

bool WorldExpressionModels::isInAction(const ExpressionObject* object) const
{
    const UserVO* u = worldexprmodels::as<UserVO>(object);
    return u && u->timedActionRunning;
}

bool WorldExpressionModels::dragonformItemValue(const ExpressionObject* object, int32_t& value) const
{
    const UserVO* u = worldexprmodels::as<UserVO>(object);
    if (!u)
        return false;
    value = u->getDragonformItemValue();
    return true;
}

bool WorldExpressionModels::isInFight(const ExpressionObject* object) const
{
    if (worldexprmodels::as<UserVO>(object))
        return inRunningFight();
    if (const DragonVO* dragon = worldexprmodels::as<DragonVO>(object)) {
        if (!inRunningFight())
            return false;
        int32_t summoned = 0;
        return selfFighterSummonedDragonId(summoned) && dragon->getId() == summoned;
    }
    return false;
}

bool WorldExpressionModels::fighterDragonform(const ExpressionObject* object, int32_t& id,
                                              bool& summonedAtLeastOnce) const
{
    const FightUserVO* fighter = worldexprmodels::as<FightUserVO>(object);
    const DragonformVO* form = fighter ? fighter->getDragonformVO().get() : nullptr;
    if (!form)
        return false;
    id = form->botTplId;
    summonedAtLeastOnce = form->summoned;
    return true;
}

bool WorldExpressionModels::fighterBowTplId(const ExpressionObject* object, int32_t& tplId) const
{
    const FightUserVO* fighter = worldexprmodels::as<FightUserVO>(object);
    if (!fighter)
        return false;
    tplId = fighter->getBowTplId();
    return true;
}

bool WorldExpressionModels::inRunningFight() const
{
    const FightModel& fight = FightModel::instance();
    return fight.isInFight() && !fight.isFinished();
}

int32_t WorldExpressionModels::fightLevel() const { return FightModel::instance().getLevel(); }
bool WorldExpressionModels::isFreeAssault() const { return FightModel::instance().isFreeAssault(); }

bool WorldExpressionModels::selfFighterSummonedDragonId(int32_t& id) const
{
    const auto& own = FightModel::instance().getSelf();
    if (!own)
        return false;
    id = own->getSummonedDragonId();
    return true;
}
