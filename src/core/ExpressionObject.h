#pragma once

#include <cstdint>
#include <string>

// The query interface of anything a condition or formula of the static data
// can ask: the player, a clan, the player's dragon, a fighter, a game event.
// Truths are integers: 0 false, anything else true.
class ExpressionObject {
public:
    virtual ~ExpressionObject() = default;

    virtual int32_t getLevel() const = 0;
    virtual int32_t getHp() const { return 0; }
    virtual int32_t getMaxHp() const { return 0; }
    virtual int32_t getAbsMp() const { return 0; }
    virtual int32_t isActive() const { return 0; }
    virtual int32_t isUnbound() const { return 0; }
    virtual int32_t isBusy() const { return 0; }
    virtual int32_t isDead() const { return 0; }
    virtual int32_t getTeam() const { return 0; }
    virtual int32_t getId() const = 0;
    virtual int32_t hasSpellGroup(int32_t /*group*/, int32_t /*count*/) const { return 0; }
    virtual int32_t isBot() const { return 0; }
    virtual int32_t getBotTplId() const { return 0; }
    virtual int32_t isAllyArea() const { return 0; }
    virtual int32_t isEnemyArea() const { return 0; }
    virtual int32_t getSpellCount(int32_t /*itemTplId*/) const { return 0; }
    virtual int32_t getSpellUsedCount(int32_t /*spellId*/) const { return 0; }
    virtual int32_t hasBotGroup(int32_t /*groupId*/) const { return 0; }
    virtual int32_t hasActiveMountWeapon() const { return 0; }
    virtual int32_t hasActiveMount(int32_t /*mountId*/) const { return 0; }
    virtual int32_t hasDragon() const { return 0; }
    virtual int32_t getKind() const = 0;
    virtual int32_t getOpponentId() const { return 0; }
    virtual int32_t isPvpFight() const { return 0; }
    virtual int32_t isTournamentFight() const { return 0; }
    virtual int32_t getAreaId() const { return 0; }
    // A fighter with the bot template in the object's team (in team 3 - own
    // team when otherSide is set); with livingOnly set it must not be dead.
    virtual int32_t hasBotTplInTeam(int32_t /*botTplId*/, int32_t /*otherSide*/, int32_t /*livingOnly*/) const { return 0; }
    virtual int32_t getGender() const { return 0; }
    virtual int32_t getTrend() const { return 0; }
    virtual int32_t getFightVar(const std::string& /*name*/) const { return 0; }
    virtual int32_t isAssaultFight() const { return 0; }
    virtual int32_t isClanInWar() const = 0;
    virtual double getAttr(const std::string& name) const = 0;
    virtual int32_t getRank() const { return 0; }
    virtual int32_t getRank2() const { return 0; }
    virtual int32_t getRealMoney() const { return 0; }
    virtual int32_t getMoney() const { return 0; }
    virtual int32_t isNotClosableFight() const { return 0; }
    virtual ExpressionObject* getClan() const { return nullptr; }
    virtual int32_t getClanId() const { return 0; }
    virtual int32_t hasBuff(int32_t /*itemTplId*/) const { return 0; }
    virtual int32_t isEventActive() const { return 0; }
    virtual int32_t getSpellCountFrom(int32_t /*spellId*/, int32_t /*sourceType*/) const { return 0; }
    virtual const std::string& getName() const = 0;
};
