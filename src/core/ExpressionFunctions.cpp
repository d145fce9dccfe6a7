#include "core/ActiveEventsExpressionObject.h"
#include "core/ExpressionObject.h"
#include "core/ExpressionModels.h"
#include "core/ExpressionTables.h"
#include "core/ExpressionTree.h"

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
// Reading a text costs in proportion to its length (it is compared, looked
// up or copied), so that long names repeated by a cycle stay within budget.
const std::string& textOf(const ExpressionArgs& args, size_t i, ExpressionContext& c)
{
    const std::string& text = arg(args, i).text;
    ExpressionTree::charge(c, text.size() / 32);
    return text;
}
double valueOf(const ExpressionArgs& args, size_t i, ExpressionContext& c) { return arg(args, i).evaluate(c); }
double test(bool holds) { return holds ? 1.0 : 0.0; }


// The entry of a variable, for writing. Inside a context function the write
// is recorded so that it can be undone when the function returns.
double& variableForWrite(ExpressionContext& c, const std::string& name)
{
    if (c.scopes == 0)
        return c.variables[name];
    const auto found = c.variables.find(name);
    if (found != c.variables.end()) {
        c.variableWrites.push_back({found, true, found->second});
        return found->second;
    }
    const auto made = c.variables.emplace(name, 0.0).first;
    c.variableWrites.push_back({made, false, 0.0});
    return made->second;
}

// Evaluates the argument as in a copy of the context whose current object is
// replaced: the caller's nesting and step budget go on, while the
// argument's writes to variables and message are undone afterwards. With
// lift set, a message the argument wrote reaches a caller that has none.
double valueWithInstance(const ExpressionTree& tree, ExpressionContext& c, ExpressionObject* instance,
                         bool lift = false)
{
    ExpressionObject* const callerInstance = c.instance;
    // Nothing reads the message during an evaluation, so the argument may
    // start from an empty one: what it leaves is the same as in a copy.
    std::string callerMessage;
    callerMessage.swap(c.message);
    const size_t mark = c.variableWrites.size();
    c.instance = instance;
    ++c.scopes;
    const double result = tree.evaluate(c);
    --c.scopes;
    while (c.variableWrites.size() > mark) {
        const ExpressionContext::VariableWrite& w = c.variableWrites.back();
        if (w.existed)
            w.entry->second = w.before;
        else
            c.variables.erase(w.entry);
        c.variableWrites.pop_back();
    }
    c.instance = callerInstance;
    c.message.swap(callerMessage);
    if (lift && c.message.empty())
        c.message.swap(callerMessage);
    return result;
}

double storedFormula(const ExpressionTree* tree, ExpressionContext& c) { return tree ? tree->evaluate(c) : 0.0; }

int32_t spellSource(const char* name)
{
    const ExpressionTables* tables = expressionTables();
    return tables ? tables->fightConst("spellSrcType", name) : 0;
}

bool hasBuffOfGroup(const ExpressionModels& models, const ExpressionObject* object, int32_t groupId)
{
    const ExpressionTables* tables = expressionTables();
    if (!tables)
        return false;
    return models.anyBuff(object, [&](int32_t itemTplId, int32_t) {
        const int32_t group = tables->itemBuffGroupId(itemTplId);
        return group != 0 && group == groupId;
    });
}

} // namespace exprfn

// The questions to the game's models answer 0 when the game has installed
// none.
#define EXPR_MODELS(m)                                                                             \
    const ExpressionModels* m = expressionModels();                                                \
    if (!m)                                                                                        \
        return 0.0;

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
    EXPR_MODELS(models)
    // Only the player model answers; without one nothing does (a context
    // without a current object is not the player).
    ExpressionObject* user = models->player();
    if (!user || c.instance != user)
        return 0.0;
    return exprfn::valueWithInstance(exprfn::arg(args, 0), c, user->getClan());
}

double ExpressionTree::context_instance(const ExpressionArgs& args, ExpressionContext& c)
{
    if (!c.instance)
        return 0.0;
    ExpressionObject* clan = c.instance->getClan();
    if (!clan)
        return 0.0;
    return exprfn::valueWithInstance(exprfn::arg(args, 0), c, clan, true);
}

double ExpressionTree::context_event(const ExpressionArgs& args, ExpressionContext& c)
{
    // The argument runs in a fresh context (no variables, no message, the
    // event as both objects) that shares only the nesting and the budget;
    // the caller's state is set aside and put back, never copied.
    ActiveEventsExpressionObject event(exprfn::intOf(args, 0));
    std::map<std::string, double> callerVariables;
    callerVariables.swap(c.variables);
    std::string callerMessage;
    callerMessage.swap(c.message);
    ExpressionObject* const callerActivator = c.activator;
    ExpressionObject* const callerInstance = c.instance;
    const int32_t callerScopes = c.scopes;
    c.activator = c.instance = &event;
    c.scopes = 0;
    const double result = exprfn::valueOf(args, 1, c);
    c.scopes = callerScopes;
    c.activator = callerActivator;
    c.instance = callerInstance;
    c.message.swap(callerMessage);
    c.variables.swap(callerVariables);
    return result;
}

double ExpressionTree::context_dragon(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    if (ExpressionObject* dragon = models->playerDragon())
        return exprfn::valueWithInstance(exprfn::arg(args, 0), c, dragon);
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
    for (const ExpressionTree& a : args) {
        if (budgetSpent(c))
            break;
        sum += a.evaluate(c);
    }
    return sum;
}

double ExpressionTree::value_mulArr(const ExpressionArgs& args, ExpressionContext& c)
{
    double product = 1.0;
    for (const ExpressionTree& a : args) {
        if (budgetSpent(c))
            break;
        product *= a.evaluate(c);
    }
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
    const std::string& name = exprfn::textOf(args, 0, c);
    const auto found = c.variables.find(name);
    if (found != c.variables.end())
        return found->second;
    // A missing name is inserted with 0.
    return exprfn::variableForWrite(c, name);
}

double ExpressionTree::value_setVar(const ExpressionArgs& args, ExpressionContext& c)
{
    const double v = exprfn::valueOf(args, 1, c);
    exprfn::variableForWrite(c, exprfn::textOf(args, 0, c)) = v;
    return v;
}

// ---- Stored formulas: evaluated in the caller's own context, so they share
// its variables and message.

double ExpressionTree::value_userValue(const ExpressionArgs& args, ExpressionContext& c)
{
    const ExpressionTables* tables = expressionTables();
    return tables ? exprfn::storedFormula(tables->userValue(exprfn::intOf(args, 0)), c) : 0.0;
}

double ExpressionTree::value_dropValue(const ExpressionArgs& args, ExpressionContext& c)
{
    const ExpressionTables* tables = expressionTables();
    return tables ? exprfn::storedFormula(tables->dropValue(exprfn::intOf(args, 0)), c) : 0.0;
}

double ExpressionTree::cond_userCond(const ExpressionArgs& args, ExpressionContext& c)
{
    const ExpressionTables* tables = expressionTables();
    return tables ? exprfn::storedFormula(tables->userCondition(exprfn::intOf(args, 0)), c) : 0.0;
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
    // A literal evaluates to 0, which is how it is skipped; it still costs
    // its step.
    for (const ExpressionTree& a : args) {
        if (budgetSpent(c))
            break;
        if (!(a.evaluate(c) == 0.0))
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
        if (budgetSpent(c))
            break;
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
    c.message = exprfn::textOf(args, 1, c);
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
EXPR_ANSWER(value_persGetFightVar, getFightVar(exprfn::textOf(args, 0, c)))
EXPR_ANSWER(value_attr, getAttr(exprfn::textOf(args, 0, c)))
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
    const ExpressionTables* tables = expressionTables();
    int32_t groupId = 0;
    return exprfn::test(tables && tables->areaGroupId(self->getAreaId(), groupId)
                        && groupId == exprfn::intOf(args, 0));
}

double ExpressionTree::cond_userClanLeader(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    EXPR_MODELS(models)
    const std::string* leader = models->clanLeaderNick(self->getClan());
    return exprfn::test(leader && *leader == models->player()->getName());
}

double ExpressionTree::cond_isBgRole(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_INSTANCE(c)
    EXPR_MODELS(models)
    int32_t roleId = 0;
    return exprfn::test(models->bgRoleId(self->getName(), roleId) && roleId == exprfn::intOf(args, 0));
}

// ---- Tests that need a particular class of current object (the models
// answer 0 for any other)

double ExpressionTree::value_clanChestItemCnt(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return double(models->clanChestItemCount(c.instance));
}

double ExpressionTree::cond_persBgFight(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isInBgFight(c.instance));
}

double ExpressionTree::cond_haveAchievement(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->hasAchievement(c.instance, exprfn::intOf(args, 0)));
}

double ExpressionTree::cond_spellLearned(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->hasLearnedSpell(c.instance, exprfn::intOf(args, 0)));
}

double ExpressionTree::cond_married(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isMarried(c.instance));
}

double ExpressionTree::cond_inAction(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isInAction(c.instance));
}

double ExpressionTree::cond_haveBuffGroup(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(exprfn::hasBuffOfGroup(*models, c.instance, exprfn::intOf(args, 0)));
}

double ExpressionTree::cond_inFight(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isInFight(c.instance));
}

double ExpressionTree::cond_dragonformTrend(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    int32_t value = 0;
    if (!models->dragonformItemValue(c.instance, value))
        return 0.0;
    const ExpressionTables* tables = expressionTables();
    static const std::string noAttr;
    const double marker = c.instance->getAttr(tables ? tables->dragonformAttr() : noAttr);
    return exprfn::test(!(marker == 0.0) && value == exprfn::intOf(args, 0));
}

double ExpressionTree::cond_persDragonform(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    int32_t form = 0;
    bool summoned = false;
    const int32_t id = exprfn::intOf(args, 0);
    return exprfn::test(models->fighterDragonform(c.instance, form, summoned) && form != 0
                        && (id == 0 || id == form));
}

double ExpressionTree::cond_persDragonformSummonedAtLeastOnce(const ExpressionArgs&, ExpressionContext& c)
{
    EXPR_MODELS(models)
    int32_t form = 0;
    bool summoned = false;
    return exprfn::test(models->fighterDragonform(c.instance, form, summoned) && summoned);
}

double ExpressionTree::cond_persHasBow(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    int32_t bow = 0;
    if (!models->fighterBowTplId(c.instance, bow))
        return 0.0;
    const int32_t id = exprfn::intOf(args, 0);
    return exprfn::test(bow > 0 && (id == 0 || id == bow));
}

// ---- Questions to the player's model, whatever the context holds

double ExpressionTree::value_bagItemCnt(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->bagItemCount(exprfn::intOf(args, 0), "bag");
}

double ExpressionTree::value_slotItemCnt(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->bagItemCount(exprfn::intOf(args, 0), "slots");
}

double ExpressionTree::value_collectionsItemCnt(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->bagItemCount(exprfn::intOf(args, 0), "collections");
}

double ExpressionTree::value_moneyBonus(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->moneyBonus();
}

double ExpressionTree::cond_taskFinished(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    bool finished = false;
    return exprfn::test(models->findTask(exprfn::intOf(args, 0), finished) && finished);
}

double ExpressionTree::cond_taskAssigned(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    bool finished = false;
    return exprfn::test(models->findTask(exprfn::intOf(args, 0), finished) && !finished);
}

double ExpressionTree::cond_taskGoalInProgress(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    bool complete = false;
    return exprfn::test(models->findTaskGoal(exprfn::intOf(args, 0), complete) && !complete);
}

double ExpressionTree::cond_userAdmin(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isAdmin());
}

double ExpressionTree::cond_userModerator(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isModerator());
}

double ExpressionTree::cond_userGuard(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isGuard());
}

double ExpressionTree::cond_userInGuardiansClan(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    const ExpressionTables* tables = expressionTables();
    const int32_t clanId = models->player()->getClanId();
    return exprfn::test(clanId != 0 && tables && clanId == tables->interKindClan());
}

double ExpressionTree::cond_userPrisoner(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->isInPrison());
}

double ExpressionTree::cond_userPunished(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->punishmentCount() > 0);
}

double ExpressionTree::cond_userHasDragon(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->player()->hasDragon();
}

double ExpressionTree::cond_userHaveInjury(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    const ExpressionTables* tables = expressionTables();
    if (!tables)
        return 0.0;
    return exprfn::test(
        models->anyBuff(models->player(), [&](int32_t, int32_t injuryId) { return tables->isInjury(injuryId); }));
}

double ExpressionTree::cond_userHasClanAccess(const ExpressionArgs& args, ExpressionContext& c)
{
    EXPR_MODELS(models)
    return exprfn::test(models->hasClanPermission(exprfn::textOf(args, 0, c)));
}

double ExpressionTree::cond_userHasMount(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    if (args.empty())
        return 0.0;
    return exprfn::test(models->hasMount(exprfn::intOf(args, 0)));
}

double ExpressionTree::cond_recipeLearned(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->hasRecipe(exprfn::intOf(args, 0)));
}

double ExpressionTree::cond_activeFarmProf(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    return exprfn::test(models->activeFarmProf() == exprfn::intOf(args, 0));
}

double ExpressionTree::cond_hasDock(const ExpressionArgs& args, ExpressionContext&)
{
    EXPR_MODELS(models)
    int32_t id = 0, dockTplId = 0, dockState = 0;
    models->dock(id, dockTplId, dockState);
    const int32_t tplId = exprfn::intOf(args, 0);
    const int32_t state = exprfn::intOf(args, 1);
    return exprfn::test(id != 0 && dockTplId != 0 && (tplId == 0 || tplId == dockTplId)
                        && (state == 0 || state == dockState));
}

// ---- Questions to the fight model

double ExpressionTree::value_persGetFightLevel(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->inRunningFight() ? models->fightLevel() : 0;
}

double ExpressionTree::cond_persFreeAssaultFight(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    return models->inRunningFight() && models->isFreeAssault() ? 1.0 : 0.0;
}

double ExpressionTree::cond_persSummonedDragon(const ExpressionArgs&, ExpressionContext&)
{
    EXPR_MODELS(models)
    int32_t id = 0;
    return exprfn::test(models->selfFighterSummonedDragonId(id) && id != 0);
}

double ExpressionTree::cond_persSwitchedToDragon(const ExpressionArgs&, ExpressionContext&) { return 0.0; }

#undef EXPR_INSTANCE
#undef EXPR_MODELS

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
