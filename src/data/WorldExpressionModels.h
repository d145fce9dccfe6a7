#pragma once

#include "core/ExpressionModels.h"

// The session's models as formulas see them: World's player and the fight
// model. World installs one at start.
class WorldExpressionModels : public ExpressionModels {
public:
    ExpressionObject* player() const override;
    ExpressionObject* playerDragon() const override;
    bool isEventActive(int32_t eventId) const override;
    int32_t bagItemCount(int32_t itemTplId, const char* place) const override;
    double moneyBonus() const override;
    bool findTask(int32_t taskId, bool& finished) const override;
    bool findTaskGoal(int32_t goalId, bool& complete) const override;
    bool isAdmin() const override;
    bool isModerator() const override;
    bool isGuard() const override;
    bool isInPrison() const override;
    int32_t punishmentCount() const override;
    bool hasClanPermission(const std::string& permission) const override;
    bool hasMount(int32_t mountId) const override;
    bool hasRecipe(int32_t recipeId) const override;
    int32_t activeFarmProf() const override;
    void dock(int32_t& id, int32_t& tplId, int32_t& state) const override;
    bool bgRoleId(const std::string& nick, int32_t& roleId) const override;

    bool anyBuff(const ExpressionObject* object,
                 const std::function<bool(int32_t itemTplId, int32_t injuryId)>& test) const override;
    int64_t clanChestItemCount(const ExpressionObject* object) const override;
    const std::string* clanLeaderNick(const ExpressionObject* object) const override;
    bool isInBgFight(const ExpressionObject* object) const override;
    bool hasAchievement(const ExpressionObject* object, int32_t id) const override;
    bool hasLearnedSpell(const ExpressionObject* object, int32_t spellId) const override;
    bool isMarried(const ExpressionObject* object) const override;
    bool isInAction(const ExpressionObject* object) const override;
    bool dragonformItemValue(const ExpressionObject* object, int32_t& value) const override;
    bool isInFight(const ExpressionObject* object) const override;
    bool fighterDragonform(const ExpressionObject* object, int32_t& id, bool& summonedAtLeastOnce) const override;
    bool fighterBowTplId(const ExpressionObject* object, int32_t& tplId) const override;

    bool inRunningFight() const override;
    int32_t fightLevel() const override;
    bool isFreeAssault() const override;
    bool selfFighterSummonedDragonId(int32_t& id) const override;
};
