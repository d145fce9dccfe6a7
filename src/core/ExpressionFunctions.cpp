#include "core/ActiveEventsExpressionObject.h"
#include "core/ExpressionObject.h"
#include "core/ExpressionTree.h"
#include "data/Area.h"
#include "data/DragonformSettings.h"
#include "data/DropValue.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "data/UserCondition.h"
#include "data/UserValue.h"
#include "data/World.h"
#include "fight/FightModel.h"
#include "fight/FightUserVO.h"
#include "player/UserVO.h"

#include <cmath>

namespace exprfn {

const ExpressionTree kNoArgument;

// Functions read their arguments by position without knowing how many the
// data gives; a missing one reads as a node of kind none.
const ExpressionTree& arg(const ExpressionArgs& args, size_t i)
{
    return i < args.size() ? args[i] : kNoArgument;
}

int32_t intOf(const ExpressionArgs& args, size_t i) { return arg(args, i).intValue; }
const std::string& textOf(const ExpressionArgs& args, size_t i) { return arg(args, i).text; }
double valueOf(const ExpressionArgs& args, size_t i, ExpressionContext& c) { return arg(args, i).evaluate(c); }
double test(bool holds) { return holds ? 1.0 : 0.0; }

UserVO& player() { return World::instance().getUser(); }

template <class T>
const T* instanceAs(const ExpressionContext& c)
{
    return dynamic_cast<const T*>(c.instance);
}

// Evaluates the argument in a copy of the context whose current object is
// replaced; the copy keeps the caller's nesting and step budget.
double valueWithInstance(const ExpressionTree& tree, const ExpressionContext& c, ExpressionObject* instance,
                         std::string* liftedMessage = nullptr)
{
    ExpressionContext copy(c);
    copy.instance = instance;
    const double result = tree.evaluate(copy);
    if (liftedMessage && liftedMessage->empty() && !copy.message.empty())
        *liftedMessage = copy.message;
    return result;
}

// The stored tree of a formula table's row; 0 for a missing row.
template <class Record>
double storedFormula(const AmfLongMap<Record>& table, int32_t id, const ExpressionTree& (Record::*tree)() const,
                     ExpressionContext& c)
{
    const auto it = table.find(id);
    if (it == table.end())
        return 0.0;
    return (it->second.*tree)().evaluate(c);
}

double itemCount(int32_t itemTplId, const char* place)
{
    const ItemEntry* item = player().getBag().findItem(itemTplId, std::string());
    return item ? item->countIn(place) : 0;
}

int32_t spellSource(const char* name)
{
    const auto& fightConst = World::instance().getFightConst();
    const auto group = fightConst.find("spellSrcType");
    if (group == fightConst.end())
        return 0;
    const auto entry = group->second.find(name);
    return entry == group->second.end() ? 0 : entry->second;
}

bool inRunningFight()
{
    const FightModel& fight = FightModel::instance();
    return fight.isInFight() && !fight.isFinished();
}

bool hasBuffOfGroup(const std::vector<BuffVO>& buffs, int32_t groupId)
{
    const auto& itemTpls = World::instance().getItemTpls();
    for (const BuffVO& buff : buffs) {
        const auto tpl = itemTpls.find(buff.itemTplId);
        if (tpl != itemTpls.end() && tpl->second.buffGroupId() != 0 && tpl->second.buffGroupId() == groupId)
            return true;
    }
    return false;
}

} // namespace exprfn

// The questions to the current object answer 0 when there is none.
#define EXPR_INSTANCE(c)                                                                           \
    const ExpressionObject* self = (c).instance;                                                   \
    if (!self)                                                                                     \
        return 0.0;

// ---- Context functions

double ExpressionTree::context_activator(const ExpressionArgs& args, ExpressionContext& c)
{
    return exprfn::valueWithInstance(exprfn::arg(args, 0), c, c.activator);
}

double ExpressionTree::context_clan(const ExpressionArgs& args, ExpressionContext& c)
{
    UserVO& user = exprfn::player();
    if (c.instance != &user)
        return 0.0;
    return exprfn::valueWithInstance(exprfn::arg(args, 0), c, user.getClan());
}

double ExpressionTree::context_instance(const ExpressionArgs& args, ExpressionContext& c)
{
    if (!c.instance)
        return 0.0;
    ExpressionObject* clan = c.instance->getClan();
    if (!clan)
        return 0.0;
    return exprfn::valueWithInstance(exprfn::arg(args, 0), c, clan, &c.message);
}

double ExpressionTree::context_event(const ExpressionArgs& args, ExpressionContext& c)
{
    ActiveEventsExpressionObject event(exprfn::intOf(args, 0));
    ExpressionContext fresh;
    fresh.activator = &event;
    fresh.instance = &event;
    fresh.depth = c.depth;
    fresh.stepsLeft = c.stepsLeft;
    return exprfn::valueOf(args, 1, fresh);
}

double ExpressionTree::context_dragon(const ExpressionArgs& args, ExpressionContext& c)
{
    DragonVO& dragon = exprfn::player().getDragon();
    if (dragon.getTemplate())
        return exprfn::valueWithInstance(exprfn::arg(args, 0), c, &dragon);
    if (args.size() >= 2 && args[1].kind == Call)
        return args[1].evaluate(c);
    return 0.0;
}

// ---- Numbers and arithmetic

double ExpressionTree::value_vconst(const ExpressionArgs& args, ExpressionContext&)
{
    const ExpressionTree& literal = exprfn::arg(args, 0);
    return literal.kind == Int ? double(literal.intValue) : literal.doubleValue;
}

double ExpressionTree::value_add(const ExpressionArgs& args, ExpressionContext& c)
{
    const double a = exprfn::valueOf(args, 0, c);
    return a + exprfn::valueOf(args, 1, c);
}

double ExpressionTree::value_sub(const ExpressionArgs& args, ExpressionContext& c)
{
    const double a = exprfn::valueOf(args, 0, c);
    return a - exprfn::valueOf(args, 1, c);
}

double ExpressionTree::value_mul(const ExpressionArgs& args, ExpressionContext& c)
{
    const double a = exprfn::valueOf(args, 0, c);
    return a * exprfn::valueOf(args, 1, c);
}

double ExpressionTree::value_div(const ExpressionArgs& args, ExpressionContext& c)
{
    const double a = exprfn::valueOf(args, 0, c);
    return a / exprfn::valueOf(args, 1, c);
}

double ExpressionTree::value_neg(const ExpressionArgs& args, ExpressionContext& c) { return -exprfn::valueOf(args, 0, c); }

double ExpressionTree::value_floor(const ExpressionArgs& args, ExpressionContext& c)
{
    return std::floor(exprfn::valueOf(args, 0, c));
}

double ExpressionTree::value_addArr(const ExpressionArgs& args, ExpressionContext& c)
{
    double sum = 0.0;
    for (const ExpressionTree& a : args)
        sum += a.evaluate(c);
    return sum;
}

double ExpressionTree::value_mulArr(const ExpressionArgs& args, ExpressionContext& c)
{
    double product = 1.0;
    for (const ExpressionTree& a : args)
        product *= a.evaluate(c);
    return product;
}

double ExpressionTree::value_vnot(const ExpressionArgs& args, ExpressionContext&) { return ~exprfn::intOf(args, 0); }
double ExpressionTree::value_vand(const ExpressionArgs& args, ExpressionContext&) { return exprfn::intOf(args, 0); }
double ExpressionTree::value_vor(const ExpressionArgs& args, ExpressionContext&) { return exprfn::intOf(args, 0); }
double ExpressionTree::value_vxor(const ExpressionArgs&, ExpressionContext&) { return 0.0; }
double ExpressionTree::value_random(const ExpressionArgs&, ExpressionContext&) { return 0.0; }
double ExpressionTree::value_persGetVar(const ExpressionArgs&, ExpressionContext&) { return 0.0; }

// ---- Variables

double ExpressionTree::value_getVar(const ExpressionArgs& args, ExpressionContext& c)
{
    return c.variables[exprfn::textOf(args, 0)];
}

double ExpressionTree::value_setVar(const ExpressionArgs& args, ExpressionContext& c)
{
    const double v = exprfn::valueOf(args, 1, c);
    c.variables[exprfn::textOf(args, 0)] = v;
    return v;
}

// ---- Stored formulas: evaluated in the caller's own context, so they share
// its variables and message.

double ExpressionTree::value_userValue(const ExpressionArgs& args, ExpressionContext& c)
{
    return exprfn::storedFormula(World::instance().getUserValues(), exprfn::intOf(args, 0), &UserValue::value, c);
}

double ExpressionTree::value_dropValue(const ExpressionArgs& args, ExpressionContext& c)
{
    return exprfn::storedFormula(World::instance().getDropValues(), exprfn::intOf(args, 0), &DropValue::value, c);
}

double ExpressionTree::cond_userCond(const ExpressionArgs& args, ExpressionContext& c)
{
    return exprfn::storedFormula(World::instance().getUserConditions(), exprfn::intOf(args, 0), &UserCondition::cond, c);
}

// ---- Logic and comparison

double ExpressionTree::cond_cfalse(const ExpressionArgs&, ExpressionContext&) { return 0.0; }
double ExpressionTree::cond_ctrue(const ExpressionArgs&, ExpressionContext&) { return 1.0; }
double ExpressionTree::cond_random(const ExpressionArgs&, ExpressionContext&) { return 0.0; }
double ExpressionTree::cond_userMobile(const ExpressionArgs&, ExpressionContext&) { return 1.0; }

double ExpressionTree::cond_cand(const ExpressionArgs& args, ExpressionContext& c)
{
    for (const ExpressionTree& a : args) {
        if (a.kind != Call || a.evaluate(c) == 0.0)
            return 0.0;
    }
    return 1.0;
}

double ExpressionTree::cond_cor(const ExpressionArgs& args, ExpressionContext& c)
{
    for (const ExpressionTree& a : args) {
        if (a.kind == Call && !(a.evaluate(c) == 0.0))
            return 1.0;
    }
    return 0.0;
}

double ExpressionTree::cond_cnot(const ExpressionArgs& args, ExpressionContext& c)
{
    return exprfn::test(exprfn::valueOf(args, 0, c) == 0.0);
}

#define EXPR_COMPARISON(member, op)                                                                \
    double ExpressionTree::member(const ExpressionArgs& args, ExpressionContext& c)                \
    {                                                                                              \
        const double a = exprfn::valueOf(args, 0, c);                                              \
        const double b = exprfn::valueOf(args, 1, c);                                              \
        return exprfn::test(a op b);                                                               \
    }
EXPR_COMPARISON(cond_eq, ==)
EXPR_COMPARISON(cond_ne, !=)
EXPR_COMPARISON(cond_lt, <)
EXPR_COMPARISON(cond_le, <=)
EXPR_COMPARISON(cond_gt, >)
EXPR_COMPARISON(cond_ge, >=)
#undef EXPR_COMPARISON

double ExpressionTree::cond_set(const ExpressionArgs& args, ExpressionContext& c)
{
    const double x = exprfn::valueOf(args, 0, c);
    for (const ExpressionTree& element : exprfn::arg(args, 1).args) {
        if (element.evaluate(c) == x)
            return 1.0;
    }
    return 0.0;
}

double ExpressionTree::cond_range(const ExpressionArgs& args, ExpressionContext& c)
{
    const double x = exprfn::valueOf(args, 0, c);
    const double low = exprfn::valueOf(args, 1, c);
    if (!(x >= low))
        return 0.0;
    return exprfn::test(x <= exprfn::valueOf(args, 2, c));
}

double ExpressionTree::cond_err(const ExpressionArgs& args, ExpressionContext& c)
{
    const double v = exprfn::valueOf(args, 0, c);
    if (!(v == 0.0))
        return v;
    c.message = exprfn::textOf(args, 1);
    return 0.0;
}

// ---- Questions to the current object

#define EXPR_ANSWER(member, call)                                                                  \
    double ExpressionTree::member(const ExpressionArgs& args, ExpressionContext& c)                \
    {                                                                                              \
        (void)args;                                                                                \
        EXPR_INSTANCE(c)                                                                           \
        return self->call;                                                                         \
    }
EXPR_ANSWER(value_level, getLevel())
EXPR_ANSWER(value_persAbsMP, getAbsMp())
EXPR_ANSWER(value_kind, getKind())
EXPR_ANSWER(value_gender, getGender())
EXPR_ANSWER(value_rank, getRank())
EXPR_ANSWER(value_rank2, getRank2())
EXPR_ANSWER(value_real, getRealMoney())
EXPR_ANSWER(value_money, getMoney())
EXPR_ANSWER(value_persSpellCnt, getSpellCount(exprfn::intOf(args, 0)))
EXPR_ANSWER(value_persSpellUsedCnt, getSpellUsedCount(exprfn::intOf(args, 0)))
EXPR_ANSWER(value_persGetFightVar, getFightVar(exprfn::textOf(args, 0)))
EXPR_ANSWER(value_attr, getAttr(exprfn::textOf(args, 0)))
EXPR_ANSWER(value_persBagSpellCnt, getSpellCountFrom(exprfn::intOf(args, 0), exprfn::spellSource("bag")))
EXPR_ANSWER(value_persCollectionsSpellCnt,
            getSpellCountFrom(exprfn::intOf(args, 0), exprfn::spellSource("collection")))
EXPR_ANSWER(cond_persActive, isActive() != 0 && self->isBusy() == 0 ? 1.0 : 0.0)
EXPR_ANSWER(cond_persAlive, isDead() == 0 ? 1.0 : 0.0)
EXPR_ANSWER(cond_persNoOpp, getOpponentId() == 0 ? 1.0 : 0.0)
EXPR_ANSWER(cond_persBotTplIdInTeam,
            hasBotTplInTeam(exprfn::intOf(args, 0), exprfn::intOf(args, 1), exprfn::intOf(args, 2)))
EXPR_ANSWER(cond_persBotTplId, getBotTplId() == exprfn::intOf(args, 0) ? 1.0 : 0.0)
EXPR_ANSWER(cond_persAreaId, getAreaId() == exprfn::intOf(args, 0) ? 1.0 : 0.0)
EXPR_ANSWER(cond_area, getAreaId() == exprfn::intOf(args, 0) ? 1.0 : 0.0)
EXPR_ANSWER(cond_gender, getGender() == exprfn::intOf(args, 0) ? 1.0 : 0.0)
EXPR_ANSWER(cond_trend, getTrend() == exprfn::intOf(args, 0) ? 1.0 : 0.0)
EXPR_ANSWER(cond_kind, getKind() == exprfn::intOf(args, 0) ? 1.0 : 0.0)
EXPR_ANSWER(cond_persBot, isBot())
EXPR_ANSWER(cond_allyArea, isAllyArea())
EXPR_ANSWER(cond_enemyArea, isEnemyArea())
EXPR_ANSWER(cond_persPvPFight, isPvpFight())
EXPR_ANSWER(cond_persTournamentFight, isTournamentFight())
EXPR_ANSWER(cond_persAssaultFight, isAssaultFight())
EXPR_ANSWER(cond_persNotClosableFight, isNotClosableFight())
EXPR_ANSWER(cond_persDragon, hasDragon())
EXPR_ANSWER(cond_clanInWar, isClanInWar())
EXPR_ANSWER(cond_eventIsActive, isEventActive())
EXPR_ANSWER(cond_persUnbound, isUnbound() != 0 ? 1.0 : 0.0)
EXPR_ANSWER(cond_persActiveMountWeapon, hasActiveMountWeapon() != 0 ? 1.0 : 0.0)
EXPR_ANSWER(cond_persBotGroupId, hasBotGroup(exprfn::intOf(args, 0)))
EXPR_ANSWER(cond_persActiveMount, hasActiveMount(exprfn::intOf(args, 0)) != 0 ? 1.0 : 0.0)
EXPR_ANSWER(cond_haveBuff, hasBuff(exprfn::intOf(args, 0)))
#undef EXPR_ANSWER

double ExpressionTree::value_persHP(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    // A maximum of 0 gives an infinity or NaN, as the data expects of IEEE.
    return double(self->getHp()) / double(self->getMaxHp());
}

double ExpressionTree::cond_persActivatorTeam(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    return c.activator ? exprfn::test(self->getTeam() == c.activator->getTeam()) : 0.0;
}

double ExpressionTree::cond_persActivator(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    return exprfn::test(self == c.activator);
}

double ExpressionTree::cond_persActivatorOpp(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    return c.activator ? exprfn::test(self->getId() == c.activator->getOpponentId()) : 0.0;
}

double ExpressionTree::cond_persActivatorCoclan(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    return c.activator ? exprfn::test(self->getClanId() == c.activator->getClanId()) : 0.0;
}

double ExpressionTree::cond_persSpellGroup(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    int32_t count = args.size() < 2 ? 0 : exprfn::intOf(args, 1);
    if (count <= 0)
        count = 1;
    return self->hasSpellGroup(exprfn::intOf(args, 0), count);
}

double ExpressionTree::cond_inAreaGroup(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    const auto& areas = World::instance().getAreas();
    const auto area = areas.find(self->getAreaId());
    return exprfn::test(area != areas.end() && area->second.groupId() == exprfn::intOf(args, 0));
}

double ExpressionTree::cond_userClanLeader(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    const ClanVO* clan = dynamic_cast<const ClanVO*>(self->getClan());
    return exprfn::test(clan && clan->getLeader().nick == exprfn::player().getName());
}

double ExpressionTree::cond_isBgRole(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    const BgVO::Role* role = exprfn::player().getBg().getUserRole(self->getName());
    return exprfn::test(role && role->roleId == exprfn::intOf(args, 0));
}

// ---- Tests that need a particular class of current object

double ExpressionTree::value_clanChestItemCnt(const ExpressionArgs&, ExpressionContext& c)
{
    const ClanVO* clan = exprfn::instanceAs<ClanVO>(c);
    if (!clan)
        return 0.0;
    int64_t sum = 0;
    for (const ItemEntry& item : clan->getItems())
        sum += item.countIn("chest");
    return double(sum);
}

double ExpressionTree::cond_persBgFight(const ExpressionArgs&, ExpressionContext& c)
{
    const UserVO* user = exprfn::instanceAs<UserVO>(c);
    return exprfn::test(user && user->getBg().getTplId() != 0 && !user->getBg().isFinished());
}

double ExpressionTree::cond_haveAchievement(const ExpressionArgs& args, ExpressionContext& c)
{
    const UserVO* user = exprfn::instanceAs<UserVO>(c);
    return exprfn::test(user && user->achievements.count(exprfn::intOf(args, 0)) != 0);
}

double ExpressionTree::cond_spellLearned(const ExpressionArgs& args, ExpressionContext& c)
{
    const UserVO* user = exprfn::instanceAs<UserVO>(c);
    if (!user)
        return 0.0;
    const int32_t spellId = exprfn::intOf(args, 0);
    for (int32_t learned : user->book) {
        if (learned == spellId)
            return 1.0;
    }
    return 0.0;
}

double ExpressionTree::cond_married(const ExpressionArgs&, ExpressionContext& c)
{
    const UserVO* user = exprfn::instanceAs<UserVO>(c);
    return exprfn::test(user && !user->marriedTo.empty());
}

double ExpressionTree::cond_inAction(const ExpressionArgs&, ExpressionContext& c)
{
    const UserVO* user = exprfn::instanceAs<UserVO>(c);
    return exprfn::test(user && user->action);
}

double ExpressionTree::cond_haveBuffGroup(const ExpressionArgs& args, ExpressionContext& c)
{
    const int32_t groupId = exprfn::intOf(args, 0);
    if (const UserVO* user = exprfn::instanceAs<UserVO>(c))
        return exprfn::test(exprfn::hasBuffOfGroup(user->buffs, groupId));
    if (const DragonVO* dragon = exprfn::instanceAs<DragonVO>(c))
        return exprfn::test(exprfn::hasBuffOfGroup(dragon->getBuffs(), groupId));
    return 0.0;
}

double ExpressionTree::cond_inFight(const ExpressionArgs&, ExpressionContext& c)
{
    if (exprfn::instanceAs<UserVO>(c))
        return exprfn::test(exprfn::inRunningFight());
    if (const DragonVO* dragon = exprfn::instanceAs<DragonVO>(c)) {
        if (!exprfn::inRunningFight())
            return 0.0;
        const auto& own = FightModel::instance().getSelfFighter();
        return exprfn::test(own && dragon->getId() == own->getSummonedDragonId());
    }
    return 0.0;
}

double ExpressionTree::cond_dragonformTrend(const ExpressionArgs& args, ExpressionContext& c)
{
    const UserVO* user = exprfn::instanceAs<UserVO>(c);
    if (!user)
        return 0.0;
    const double marker = user->getAttr(World::instance().getDragonformSettings().attr());
    return exprfn::test(!(marker == 0.0) && user->getDragonformItemValue() == exprfn::intOf(args, 0));
}

double ExpressionTree::cond_persDragonform(const ExpressionArgs& args, ExpressionContext& c)
{
    const FightUserVO* fighter = exprfn::instanceAs<FightUserVO>(c);
    const FightUserVO::Dragonform* form = fighter ? fighter->getDragonform() : nullptr;
    const int32_t id = exprfn::intOf(args, 0);
    return exprfn::test(form && form->id != 0 && (id == 0 || id == form->id));
}

double ExpressionTree::cond_persDragonformSummonedAtLeastOnce(const ExpressionArgs&, ExpressionContext& c)
{
    const FightUserVO* fighter = exprfn::instanceAs<FightUserVO>(c);
    const FightUserVO::Dragonform* form = fighter ? fighter->getDragonform() : nullptr;
    return exprfn::test(form && form->summonedAtLeastOnce);
}

double ExpressionTree::cond_persHasBow(const ExpressionArgs& args, ExpressionContext& c)
{
    const FightUserVO* fighter = exprfn::instanceAs<FightUserVO>(c);
    if (!fighter)
        return 0.0;
    const int32_t bow = fighter->getBowTplId();
    const int32_t id = exprfn::intOf(args, 0);
    return exprfn::test(bow > 0 && (id == 0 || id == bow));
}

// ---- Questions to the player's model, whatever the context holds

double ExpressionTree::value_bagItemCnt(const ExpressionArgs& args, ExpressionContext&)
{
    return exprfn::itemCount(exprfn::intOf(args, 0), "bag");
}

double ExpressionTree::value_slotItemCnt(const ExpressionArgs& args, ExpressionContext&)
{
    return exprfn::itemCount(exprfn::intOf(args, 0), "slots");
}

double ExpressionTree::value_collectionsItemCnt(const ExpressionArgs& args, ExpressionContext&)
{
    return exprfn::itemCount(exprfn::intOf(args, 0), "collections");
}

double ExpressionTree::value_moneyBonus(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::player().getMoneyBonus().getBonus();
}

double ExpressionTree::cond_taskFinished(const ExpressionArgs& args, ExpressionContext&)
{
    const auto& tasks = exprfn::player().tasks;
    const auto task = tasks.find(exprfn::intOf(args, 0));
    return exprfn::test(task != tasks.end() && task->second.isFinished());
}

double ExpressionTree::cond_taskAssigned(const ExpressionArgs& args, ExpressionContext&)
{
    const auto& tasks = exprfn::player().tasks;
    const auto task = tasks.find(exprfn::intOf(args, 0));
    return exprfn::test(task != tasks.end() && !task->second.isFinished());
}

double ExpressionTree::cond_taskGoalInProgress(const ExpressionArgs& args, ExpressionContext&)
{
    const TaskVO::GoalProgress* progress = exprfn::player().findTaskGoalProgress(exprfn::intOf(args, 0));
    return exprfn::test(progress && !progress->complete);
}

double ExpressionTree::cond_userAdmin(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::test(exprfn::player().admin);
}

double ExpressionTree::cond_userModerator(const ExpressionArgs&, ExpressionContext&)
{
    const UserVO::Access& access = exprfn::player().access;
    return exprfn::test(access.gameModerator || access.gameSuperModerator);
}

double ExpressionTree::cond_userGuard(const ExpressionArgs&, ExpressionContext&)
{
    const UserVO::Access& access = exprfn::player().access;
    return exprfn::test(access.guard || access.superGuard);
}

double ExpressionTree::cond_userInGuardiansClan(const ExpressionArgs&, ExpressionContext&)
{
    const ClanVO& clan = exprfn::player().getClanVO();
    return exprfn::test(clan.getId() != 0 && clan.getId() == World::instance().getSettings().interKindClan());
}

double ExpressionTree::cond_userPrisoner(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::test(exprfn::player().isInPrison());
}

double ExpressionTree::cond_userPunished(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::test(exprfn::player().punishmentCount > 0);
}

double ExpressionTree::cond_userHasDragon(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::player().hasDragon();
}

double ExpressionTree::cond_userHaveInjury(const ExpressionArgs&, ExpressionContext&)
{
    const auto& injuries = World::instance().getInjuries();
    for (const BuffVO& buff : exprfn::player().buffs) {
        if (injuries.count(buff.injuryId) != 0)
            return 1.0;
    }
    return 0.0;
}

double ExpressionTree::cond_userHasClanAccess(const ExpressionArgs& args, ExpressionContext&)
{
    return exprfn::test(exprfn::player().hasClanPermission(exprfn::textOf(args, 0)));
}

double ExpressionTree::cond_userHasMount(const ExpressionArgs& args, ExpressionContext&)
{
    if (args.empty())
        return 0.0;
    return exprfn::test(exprfn::player().mounts.count(exprfn::intOf(args, 0)) != 0);
}

double ExpressionTree::cond_recipeLearned(const ExpressionArgs& args, ExpressionContext&)
{
    return exprfn::test(exprfn::player().recipes.count(exprfn::intOf(args, 0)) != 0);
}

double ExpressionTree::cond_activeFarmProf(const ExpressionArgs& args, ExpressionContext&)
{
    return exprfn::test(exprfn::player().activeFarmProf == exprfn::intOf(args, 0));
}

double ExpressionTree::cond_hasDock(const ExpressionArgs& args, ExpressionContext&)
{
    const DockVO& dock = exprfn::player().getDock();
    const int32_t tplId = exprfn::intOf(args, 0);
    const int32_t state = exprfn::intOf(args, 1);
    return exprfn::test(dock.id != 0 && dock.tplId != 0 && (tplId == 0 || tplId == dock.tplId)
                        && (state == 0 || state == dock.state));
}

// ---- Questions to the fight model

double ExpressionTree::value_persGetFightLevel(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::inRunningFight() ? FightModel::instance().getLevel() : 0;
}

double ExpressionTree::cond_persFreeAssaultFight(const ExpressionArgs&, ExpressionContext&)
{
    return exprfn::inRunningFight() && FightModel::instance().isFreeAssault() ? 1.0 : 0.0;
}

double ExpressionTree::cond_persSummonedDragon(const ExpressionArgs&, ExpressionContext&)
{
    const auto& own = FightModel::instance().getSelfFighter();
    return exprfn::test(own && own->getSummonedDragonId() != 0);
}

double ExpressionTree::cond_persSwitchedToDragon(const ExpressionArgs&, ExpressionContext&) { return 0.0; }

#undef EXPR_INSTANCE

// ---- The table

const std::unordered_map<std::string, ExpressionFunction>& expressionFunctionTable()
{
    static const std::unordered_map<std::string, ExpressionFunction> table = [] {
        std::unordered_map<std::string, ExpressionFunction> t;
#define EXPRESSION_TABLE_ENTRY(group, name, member) t.emplace(#group "." #name, &ExpressionTree::member);
        EXPRESSION_FUNCTIONS(EXPRESSION_TABLE_ENTRY)
#undef EXPRESSION_TABLE_ENTRY
        t.emplace("value.const", &ExpressionTree::value_vconst);
        return t;
    }();
    return table;
}

namespace exprfn {
// Builds the table before the program's entry, so that no thread races to
// build it later.
const bool kTableBuilt = !expressionFunctionTable().empty();
} // namespace exprfn
