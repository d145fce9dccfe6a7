#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ExpressionObject;

// What formulas may ask of the session's models (the logged-in player, the
// objects of the player model, the fight), nothing more. The game installs
// its implementation once at start (setExpressionModels); until it does,
// every answer is the neutral one.
class ExpressionModels {
public:
    virtual ~ExpressionModels() = default;

    // ---- The logged-in player
    // The player as a current object (made on first access).
    virtual ExpressionObject* player() const = 0;
    // The player's dragon as a current object; null while it has no
    // template.
    virtual ExpressionObject* playerDragon() const = 0;
    // Whether the player's active events hold the event.
    virtual bool isEventActive(int32_t eventId) const = 0;
    // The count under the place ("bag", "slots", "collections") of the first
    // item of the template in the player's bag; 0 without one.
    virtual int32_t bagItemCount(int32_t itemTplId, const char* place) const = 0;
    virtual double moneyBonus() const = 0;
    // Whether the player has the task, and whether it is finished.
    virtual bool findTask(int32_t taskId, bool& finished) const = 0;
    // Whether the player's tasks have a progress record of the goal, and
    // whether it is complete.
    virtual bool findTaskGoal(int32_t goalId, bool& complete) const = 0;
    virtual bool isAdmin() const = 0;
    // "gameModerator" or "gameSuperModerator" of the access record.
    virtual bool isModerator() const = 0;
    // "guard" or "superGuard" of the access record.
    virtual bool isGuard() const = 0;
    virtual bool isInPrison() const = 0;
    virtual int32_t punishmentCount() const = 0;
    virtual bool hasClanPermission(const std::string& permission) const = 0;
    virtual bool hasMount(int32_t mountId) const = 0;
    virtual bool hasRecipe(int32_t recipeId) const = 0;
    virtual int32_t activeFarmProf() const = 0;
    // The player's dock: id, template id and state (all 0 without one).
    virtual void dock(int32_t& id, int32_t& tplId, int32_t& state) const = 0;
    // The role of the nick in the player's battleground state; false when
    // it has none.
    virtual bool bgRoleId(const std::string& nick, int32_t& roleId) const = 0;

    // ---- Questions only objects of one class of the player model answer;
    // any other object gives false or 0.
    // Whether a buff of a player or a dragon passes the test (item template
    // id, injury id).
    virtual bool anyBuff(const ExpressionObject* object,
                         const std::function<bool(int32_t itemTplId, int32_t injuryId)>& test) const = 0;
    // A clan: the sum of its items' counts under "chest".
    virtual int64_t clanChestItemCount(const ExpressionObject* object) const = 0;
    // A clan: its leader's nick; null for other objects.
    virtual const std::string* clanLeaderNick(const ExpressionObject* object) const = 0;
    // A player: its battleground state has a template and is not finished.
    virtual bool isInBgFight(const ExpressionObject* object) const = 0;
    virtual bool hasAchievement(const ExpressionObject* object, int32_t id) const = 0;
    virtual bool hasLearnedSpell(const ExpressionObject* object, int32_t spellId) const = 0;
    virtual bool isMarried(const ExpressionObject* object) const = 0;
    virtual bool isInAction(const ExpressionObject* object) const = 0;
    // A player: its dragon-form item value; false for other objects.
    virtual bool dragonformItemValue(const ExpressionObject* object, int32_t& value) const = 0;
    // A player: the fight is running. The player's dragon: the fight is
    // running and the dragon is the one the player's own fighter summoned.
    virtual bool isInFight(const ExpressionObject* object) const = 0;
    // A fighter: its dragon-form record; false without one.
    virtual bool fighterDragonform(const ExpressionObject* object, int32_t& id,
                                   bool& summonedAtLeastOnce) const = 0;
    // A fighter: its bow's template id; false for other objects.
    virtual bool fighterBowTplId(const ExpressionObject* object, int32_t& tplId) const = 0;

    // ---- The fight
    // In a fight that is not finished.
    virtual bool inRunningFight() const = 0;
    virtual int32_t fightLevel() const = 0;
    virtual bool isFreeAssault() const = 0;
    // The summoned-dragon id of the player's own fighter; false without one.
    virtual bool selfFighterSummonedDragonId(int32_t& id) const = 0;
};

// The game calls this once at start; null uninstalls.
void setExpressionModels(const ExpressionModels* models);
// The installed models, or null.
const ExpressionModels* expressionModels();
