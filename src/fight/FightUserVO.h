#pragma once

#include "core/ExpressionObject.h"

#include <map>
#include <optional>
#include <string>

// A fighter of the current fight as the expressions see it. Answers about
// the fight itself come from FightModel.
class FightUserVO : public ExpressionObject {
public:
    // The fighter's dragon form.
    struct Dragonform {
        int32_t id = 0;
        bool summonedAtLeastOnce = false;
    };

    int32_t getSummonedDragonId() const { return summonedDragonId; }
    // The player's own fighter or the dragon it summoned.
    bool isSelfOrOwnDragon() const;
    const Dragonform* getDragonform() const { return dragonform ? &*dragonform : nullptr; }
    // 0 or less when the fighter has no bow.
    int32_t getBowTplId() const { return bowTplId; }
    // The fighter's current round of the fight.
    int32_t getRound() const { return round; }

    int32_t getLevel() const override { return level; }
    int32_t getHp() const override { return hp; }
    int32_t getMaxHp() const override { return maxHp; }
    int32_t getAbsMp() const override { return mp; }
    int32_t isActive() const override { return active ? 1 : 0; }
    int32_t isUnbound() const override { return unbound ? 1 : 0; }
    int32_t isBusy() const override { return busy > 0 ? 1 : 0; }
    int32_t isDead() const override { return dead ? 1 : 0; }
    int32_t getTeam() const override { return team; }
    int32_t getId() const override { return id; }
    int32_t isBot() const override { return bot ? 1 : 0; }
    int32_t getBotTplId() const override { return botTplId; }
    // 1 when the fighter's bot template ("botTpls") has that "groupId".
    int32_t hasBotGroup(int32_t groupId) const override;
    int32_t isAllyArea() const override;
    // The item entries of the template in the player's bag (entries, not
    // their counts).
    int32_t getSpellCount(int32_t itemTplId) const override;
    // The uses the fighter has recorded for the spell (an item's template id
    // for items) in this fight; 0 when none.
    int32_t getSpellUsedCount(int32_t spellId) const override
    {
        const auto it = spellsUsed.find(spellId);
        return it == spellsUsed.end() ? 0 : it->second;
    }
    int32_t isEnemyArea() const override;
    int32_t hasDragon() const override { return dragon ? 1 : 0; }
    int32_t getKind() const override { return kind; }
    int32_t getOpponentId() const override { return opponentId; }
    int32_t isPvpFight() const override;
    int32_t isTournamentFight() const override;
    int32_t getAreaId() const override;
    int32_t hasBotTplInTeam(int32_t botTplId, int32_t otherSide, int32_t livingOnly) const override;
    int32_t getGender() const override { return gender; }
    int32_t getTrend() const override { return trend; }
    int32_t getFightVar(const std::string& name) const override;
    int32_t isAssaultFight() const override;
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string& name) const override;
    int32_t getRank() const override { return rank; }
    int32_t getRank2() const override { return rank2; }
    int32_t isNotClosableFight() const override;
    int32_t getClanId() const override { return clanId; }
    const std::string& getName() const override { return nick; }

    std::map<int32_t, int32_t> spellsUsed;
    int32_t id = 0;
    int32_t level = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    // The fighter's maximum mana; 0 for fighters without mana.
    int32_t maxMp = 0;
    bool active = false;
    bool unbound = false;
    int32_t busy = 0;
    bool dead = false;
    int32_t team = 0;
    bool bot = false;
    int32_t botTplId = 0;
    bool dragon = false;
    int32_t kind = 0;
    int32_t opponentId = 0;
    int32_t gender = 0;
    int32_t trend = 0;
    int32_t rank = 0;
    int32_t rank2 = 0;
    int32_t clanId = 0;
    int32_t round = 0;
    std::string nick;
    int32_t summonedDragonId = 0;
    int32_t bowTplId = 0;
    std::optional<Dragonform> dragonform;
};
