#pragma once

#include "core/ExpressionContext.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {
class Amf;
}

class ExpressionTree;

// The named functions a call node can bind: (group, name, member). The name
// "value.const" is bound to value_vconst as well: a tree's "const" is read as
// "vconst" when it is built.
#define EXPRESSION_FUNCTIONS(F)                                                                    \
    F(context, activator, context_activator) F(context, clan, context_clan)                        \
    F(context, instance, context_instance) F(context, event, context_event)                        \
    F(context, dragon, context_dragon)                                                             \
    F(value, vconst, value_vconst) F(value, add, value_add)           \
    F(value, sub, value_sub) F(value, mul, value_mul) F(value, div, value_div)                     \
    F(value, neg, value_neg) F(value, vnot, value_vnot) F(value, vand, value_vand)                 \
    F(value, vor, value_vor) F(value, vxor, value_vxor) F(value, addArr, value_addArr)             \
    F(value, mulArr, value_mulArr) F(value, floor, value_floor) F(value, random, value_random)     \
    F(value, getVar, value_getVar) F(value, setVar, value_setVar) F(value, level, value_level)     \
    F(value, persHP, value_persHP) F(value, persSpellCnt, value_persSpellCnt)                      \
    F(value, persGetVar, value_persGetVar) F(value, bagItemCnt, value_bagItemCnt)                  \
    F(value, slotItemCnt, value_slotItemCnt) F(value, kind, value_kind)                            \
    F(value, gender, value_gender) F(value, persGetFightVar, value_persGetFightVar)                 \
    F(value, persSpellUsedCnt, value_persSpellUsedCnt) F(value, persAbsMP, value_persAbsMP)        \
    F(value, attr, value_attr) F(value, collectionsItemCnt, value_collectionsItemCnt)              \
    F(value, rank, value_rank) F(value, rank2, value_rank2) F(value, moneyBonus, value_moneyBonus) \
    F(value, userValue, value_userValue) F(value, dropValue, value_dropValue)                      \
    F(value, real, value_real) F(value, money, value_money)                                        \
    F(value, clanChestItemCnt, value_clanChestItemCnt)                                             \
    F(value, persBagSpellCnt, value_persBagSpellCnt)                                               \
    F(value, persCollectionsSpellCnt, value_persCollectionsSpellCnt)                               \
    F(value, persGetFightLevel, value_persGetFightLevel)                                           \
    F(cond, cfalse, cond_cfalse) F(cond, ctrue, cond_ctrue) F(cond, random, cond_random)           \
    F(cond, cand, cond_cand) F(cond, cor, cond_cor) F(cond, cnot, cond_cnot)                       \
    F(cond, persBgFight, cond_persBgFight) F(cond, persActive, cond_persActive)                    \
    F(cond, persAlive, cond_persAlive) F(cond, persActivatorTeam, cond_persActivatorTeam)          \
    F(cond, persActivator, cond_persActivator) F(cond, persNoOpp, cond_persNoOpp)                  \
    F(cond, persActivatorOpp, cond_persActivatorOpp)                                               \
    F(cond, persActivatorCoclan, cond_persActivatorCoclan)                                         \
    F(cond, persSpellGroup, cond_persSpellGroup) F(cond, persPvPFight, cond_persPvPFight)          \
    F(cond, persTournamentFight, cond_persTournamentFight) F(cond, persAreaId, cond_persAreaId)    \
    F(cond, persBotTplIdInTeam, cond_persBotTplIdInTeam) F(cond, persBot, cond_persBot)            \
    F(cond, persBotTplId, cond_persBotTplId) F(cond, allyArea, cond_allyArea)                      \
    F(cond, enemyArea, cond_enemyArea) F(cond, eq, cond_eq) F(cond, ne, cond_ne)                   \
    F(cond, lt, cond_lt) F(cond, le, cond_le) F(cond, gt, cond_gt) F(cond, ge, cond_ge)            \
    F(cond, set, cond_set) F(cond, range, cond_range) F(cond, err, cond_err)                       \
    F(cond, persNotClosableFight, cond_persNotClosableFight)                                       \
    F(cond, persBotGroupId, cond_persBotGroupId)                                                   \
    F(cond, persActiveMountWeapon, cond_persActiveMountWeapon)                                     \
    F(cond, persAssaultFight, cond_persAssaultFight) F(cond, persDragon, cond_persDragon)          \
    F(cond, taskFinished, cond_taskFinished) F(cond, taskGoalInProgress, cond_taskGoalInProgress)  \
    F(cond, taskAssigned, cond_taskAssigned) F(cond, userAdmin, cond_userAdmin)                    \
    F(cond, userHasMount, cond_userHasMount) F(cond, recipeLearned, cond_recipeLearned)            \
    F(cond, clanInWar, cond_clanInWar) F(cond, eventIsActive, cond_eventIsActive)                  \
    F(cond, gender, cond_gender) F(cond, trend, cond_trend) F(cond, kind, cond_kind)               \
    F(cond, inAreaGroup, cond_inAreaGroup) F(cond, haveBuff, cond_haveBuff)                        \
    F(cond, hasDock, cond_hasDock) F(cond, userMobile, cond_userMobile) F(cond, area, cond_area)   \
    F(cond, haveAchievement, cond_haveAchievement) F(cond, userCond, cond_userCond)                \
    F(cond, persFreeAssaultFight, cond_persFreeAssaultFight)                                       \
    F(cond, persUnbound, cond_persUnbound) F(cond, persSummonedDragon, cond_persSummonedDragon)    \
    F(cond, persSwitchedToDragon, cond_persSwitchedToDragon)                                       \
    F(cond, persActiveMount, cond_persActiveMount) F(cond, spellLearned, cond_spellLearned)        \
    F(cond, married, cond_married) F(cond, inAction, cond_inAction)                                \
    F(cond, haveBuffGroup, cond_haveBuffGroup) F(cond, inFight, cond_inFight)                      \
    F(cond, userModerator, cond_userModerator) F(cond, userGuard, cond_userGuard)                  \
    F(cond, userInGuardiansClan, cond_userInGuardiansClan) F(cond, userPrisoner, cond_userPrisoner) \
    F(cond, userPunished, cond_userPunished) F(cond, userHasDragon, cond_userHasDragon)            \
    F(cond, userHaveInjury, cond_userHaveInjury) F(cond, userHasClanAccess, cond_userHasClanAccess) \
    F(cond, userClanLeader, cond_userClanLeader) F(cond, activeFarmProf, cond_activeFarmProf)      \
    F(cond, isBgRole, cond_isBgRole) F(cond, persDragonform, cond_persDragonform)                  \
    F(cond, dragonformTrend, cond_dragonformTrend) F(cond, persHasBow, cond_persHasBow)            \
    F(cond, persDragonformSummonedAtLeastOnce, cond_persDragonformSummonedAtLeastOnce)

using ExpressionArgs = std::vector<ExpressionTree>;
// Arguments come by const reference: a function never changes the tree, so
// the copy the call would otherwise make is pure cost.
using ExpressionFunction = double (*)(const ExpressionArgs& args, ExpressionContext& context);

// One node of a condition or formula of the static data. A tree owns its
// sub-trees; copying copies the whole tree.
class ExpressionTree {
public:
    enum Kind : int32_t { None = 0, Call = 1, Int = 2, Double = 3, List = 4, String = 5, Bool = 6 };

    // Trees deeper than this read as kind none below the bound, so that
    // hostile data cannot exhaust the stack while being built.
    static constexpr int32_t MaxBuildDepth = 128;
    // Calls nested deeper than this give 0. Stored formulas (userValue,
    // dropValue, userCond) that refer to themselves would otherwise recurse
    // without end; the step budget stops the same cycle when it branches.
    static constexpr int32_t MaxEvaluationDepth = 256;
    // Units of work one evaluation may spend: one per node visited and one
    // more per 32 bytes of text a function reads. Past it the evaluation
    // gives 0.
    static constexpr uint32_t MaxEvaluationSteps = 1000000;

    ExpressionTree() = default;
    explicit ExpressionTree(const core::Amf& value);

    // 0 unless the node is a call; otherwise the bound function's result.
    double evaluate(ExpressionContext& context) const;
    // Whether the evaluation in progress has run out of steps.
    static bool budgetSpent(const ExpressionContext& context);
    // Takes units of work from the evaluation in progress.
    static void charge(ExpressionContext& context, size_t units);

    // A condition field: an absent one (kind none) holds; otherwise it fails
    // exactly when the result equals 0 (NaN holds). A call whose function
    // name is unknown is kind none too, but it is present and fails.
    bool holds(ExpressionContext& context) const;

    ExpressionFunction function = nullptr;
    int32_t intValue = 0;
    double doubleValue = 0.0;
    std::string text;
    ExpressionArgs args;
    int32_t kind = None;
    // Set on a call object whose "func" bound nothing.
    bool unbound = false;

#define EXPRESSION_TREE_DECLARE(group, name, member)                                               \
    static double member(const ExpressionArgs& args, ExpressionContext& context);
    EXPRESSION_FUNCTIONS(EXPRESSION_TREE_DECLARE)
#undef EXPRESSION_TREE_DECLARE

private:
    void build(const core::Amf& value, int32_t depth);
};

// Every function name ("value.add") to its function; complete before the
// program's entry runs, only read afterwards.
const std::unordered_map<std::string, ExpressionFunction>& expressionFunctionTable();
