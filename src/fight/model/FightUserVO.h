#pragma once

#include "core/Amf.h"
#include "core/EventDispatcher.h"
#include "core/ExpressionObject.h"
#include "data/UserLooks.h"
#include "fight/model/FightEffects.h"
#include "fight/model/SpellSrc.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseEvent;
class BotTpl;
class Char;
class DragonformVO;
class FightMountVO;
class FightStand;

// One fighter of the current fight: the player's character, another player,
// a bot, a summoned dragon or (FightMountVO) a mount. Made in two steps,
// FightUserVO::create then its parse, and held by shared pointer only; every
// later event about it is merged in by parse (an absent key keeps its
// value). Announces its own changes (Evt::FighterChanged,
// Evt::FighterDeadChanged) on itself.
class FightUserVO : public EventDispatcher,
                    public std::enable_shared_from_this<FightUserVO>,
                    public ExpressionObject {
public:
    // Bounds of what one event may bring; a longer list is refused (logged
    // once) and the fighter keeps what it had.
    static constexpr size_t MaxEffects = 512;
    static constexpr size_t MaxSpellSources = 4096;

    FightUserVO();
    ~FightUserVO() override;

    // A new fighter parsed from the event. Never null.
    static std::shared_ptr<FightUserVO> create(const std::shared_ptr<BaseEvent>& event);

    // Merges the event's data into the fighter. Ends with exactly one
    // Evt::FighterChanged on the fighter.
    virtual void parse(const std::shared_ptr<BaseEvent>& event);

    // ---- Accessors
    const std::string& getNick() const { return nick; }
    void setNick(const std::string& value) { nick = value; }
    const std::string& getSkel() const { return skel; }
    void setSkel(const std::string& value) { skel = value; }
    const std::string& getFightId() const { return fightId; }
    void setFightId(const std::string& value) { fightId = value; }
    const std::string& getExtraText() const { return extraText; }
    void setExtraText(const std::string& value) { extraText = value; }
    // The clan record as sent (getClan is the expression accessor's).
    const core::Amf& getClanData() const { return clan; }
    void setClanData(const core::Amf& value) { clan = value; }
    const core::Amf& getParts() const { return parts; }
    void setParts(const core::Amf& value) { parts = value; }
    const UserLooks& getOutward() const { return outward; }
    void setOutward(const UserLooks& value) { outward = value; }
    const core::Amf& getSounds() const { return sounds; }
    void setSounds(const core::Amf& value) { sounds = value; }
    const core::Amf& getPairState() const { return pairState; }
    void setPairState(const core::Amf& value) { pairState = value; }
    const core::Amf& getSpellUsedCnt() const { return spellUsedCnt; }
    void setSpellUsedCnt(const core::Amf& value) { spellUsedCnt = value; }
    const core::Amf& getMount() const { return mount; }
    void setMount(const core::Amf& value) { mount = value; }
    const std::shared_ptr<Char>& getChar() const { return character; }
    void setChar(const std::shared_ptr<Char>& value) { character = value; }
    const std::map<int32_t, SpellSrcTable>& getSpells() const { return spells; }
    void setSpells(const std::map<int32_t, SpellSrcTable>& value) { spells = value; }
    void setId(int32_t value) { id = value; }
    void setKind(int32_t value) { kind = value; }
    void setLevel(int32_t value) { level = value; }
    void setGender(int32_t value) { gender = value; }
    void setHp(int32_t value) { hp = value; }
    void setMaxHp(int32_t value) { maxHp = value; }
    int32_t getMp() const { return mp; }
    void setMp(int32_t value) { mp = value; }
    int32_t getMaxMp() const { return maxMp; }
    void setMaxMp(int32_t value) { maxMp = value; }
    void setRank(int32_t value) { rank = value; }
    void setRank2(int32_t value) { rank2 = value; }
    int32_t getHonor2() const { return honor2; }
    void setHonor2(int32_t value) { honor2 = value; }
    void setTrend(int32_t value) { trend = value; }
    int32_t getHpPercent() const { return hpPercent; }
    void setHpPercent(int32_t value) { hpPercent = value; }
    int32_t getMpPercent() const { return mpPercent; }
    void setMpPercent(int32_t value) { mpPercent = value; }
    void setTeam(int32_t value) { team = value; }
    void setBotTplId(int32_t value) { botTplId = value; }
    int32_t getRound() const { return round; }
    // Also tells the effects views that rounds left changed.
    void setRound(int32_t value);
    int32_t getSummonedDragonId() const { return summonedDragonId; }
    void setSummonedDragonId(int32_t value) { summonedDragonId = value; }
    int32_t getOwnerId() const { return ownerId; }
    void setOwnerId(int32_t value) { ownerId = value; }
    int32_t getFightGraphPointId() const { return fightGraphPointId; }
    void setFightGraphPointId(int32_t value) { fightGraphPointId = value; }
    int32_t getResurrectItemTplId() const { return resurrectItemTplId; }
    void setResurrectItemTplId(int32_t value) { resurrectItemTplId = value; }
    int32_t getActiveBeltSrcType() const { return activeBeltSrcType; }
    // Also announces Evt::ActiveBeltChanged on the fight model.
    void setActiveBeltSrcType(int32_t value);
    bool isGhost() const { return ghost; }
    void setGhost(bool value) { ghost = value; }
    bool isInvis() const { return invis; }
    void setInvis(bool value) { invis = value; }
    int32_t getDead() const { return dead; }
    // Unchanged: nothing. Otherwise stores it; dead clears the hit points
    // and drops a living mount, alive forgets the loaded character; a
    // current target asks for the item statuses again; then
    // Evt::FighterChanged and Evt::FighterDeadChanged {"persId"} on the
    // fighter.
    void setDead(int32_t value);
    bool isInjured() const { return injured; }
    void setInjured(bool value) { injured = value; }
    bool getExtraFlag() const { return extraFlag; }
    void setExtraFlag(bool value) { extraFlag = value; }
    bool isNoAssaulted() const { return noAssaulted; }
    void setNoAssaulted(bool value) { noAssaulted = value; }
    bool getUsesCharacterModel() const { return usesCharacterModel; }
    void setUsesCharacterModel(bool value) { usesCharacterModel = value; }
    bool isReady() const { return ready; }
    void setReady(bool value) { ready = value; }
    int32_t getActive() const { return active; }
    void setActive(int32_t value) { active = value; }
    bool isSwitchedToDragon() const { return switchedToDragon; }
    void setSwitchedToDragon(bool value) { switchedToDragon = value; }
    int32_t getUnbound() const { return unbound; }
    void setUnbound(int32_t value) { unbound = value; }
    bool getHaveDragon() const { return haveDragon; }
    void setHaveDragon(bool value) { haveDragon = value; }
    int32_t getDragon() const { return dragon; }
    void setDragon(int32_t value) { dragon = value; }
    int32_t getBot() const { return bot; }
    void setBot(int32_t value) { bot = value; }
    bool getPairFlag() const { return pairFlag; }
    void setPairFlag(bool value) { pairFlag = value; }
    bool getExtraFlag2() const { return extraFlag2; }
    void setExtraFlag2(bool value) { extraFlag2 = value; }
    bool isCharLoaded() const { return charLoaded; }
    void setCharLoaded(bool value) { charLoaded = value; }
    // The death has been shown on the arena; cleared when set alive.
    bool isDeathShown() const { return deathShown; }
    void setDeathShown(bool value) { deathShown = value; }
    // Plays its enter animation when it next comes onto the arena.
    bool isEnterPending() const { return enterPending; }
    void setEnterPending(bool value) { enterPending = value; }
    bool isCasting() const { return casting; }
    void setCasting(bool value) { casting = value; }
    bool isCastTarget() const { return castTarget; }
    void setCastTarget(bool value) { castTarget = value; }
    bool isFullInfo() const { return fullInfo; }
    void setFullInfo(bool value) { fullInfo = value; }
    bool isDefaultBody() const { return defaultBody; }
    void setDefaultBody(bool value) { defaultBody = value; }
    int32_t getBowTplId() const { return bowTplId; }
    void setBowTplId(int32_t value) { bowTplId = value; }
    int32_t getDragonformItemTplId() const { return dragonformItemTplId; }
    void setDragonformItemTplId(int32_t value) { dragonformItemTplId = value; }
    double getMaxValuesTime() const { return maxValuesTime; }
    void setMaxValuesTime(double value) { maxValuesTime = value; }
    const std::shared_ptr<FightUserVO>& getOpp() const { return opp; }
    void setOpp(const std::shared_ptr<FightUserVO>& value) { opp = value; }
    const std::shared_ptr<BaseEvent>& getSourceEvent() const { return sourceEvent; }
    void setSourceEvent(const std::shared_ptr<BaseEvent>& value) { sourceEvent = value; }
    const std::shared_ptr<BaseEvent>& getOppEvent() const { return oppEvent; }
    void setOppEvent(const std::shared_ptr<BaseEvent>& value) { oppEvent = value; }
    const std::map<int32_t, std::shared_ptr<BaseEvent>>& getWaitingOpponents() const { return waitingOpponents; }
    void setWaitingOpponents(const std::map<int32_t, std::shared_ptr<BaseEvent>>& value) { waitingOpponents = value; }
    const std::shared_ptr<FightMountVO>& getMountVO() const { return mountVO; }
    void setMountVO(const std::shared_ptr<FightMountVO>& value) { mountVO = value; }
    const BotTpl* getBotTpl() const { return botTpl; }
    void setBotTpl(const BotTpl* value) { botTpl = value; }
    const std::shared_ptr<DragonformVO>& getDragonformVO() const { return dragonformVO; }
    void setDragonformVO(const std::shared_ptr<DragonformVO>& value) { dragonformVO = value; }
    const std::map<int32_t, double>& getSpellCosts() const { return spellCosts; }
    void setSpellCosts(const std::map<int32_t, double>& value) { spellCosts = value; }
    const FightStand* getStandTpl() const { return standTpl; }
    const core::Amf& getSpellUsedTotals() const { return spellUsedTotals; }

    // ---- Queries (also reached through the expression accessors)
    bool hasEffectsOfGroup(int32_t group, int32_t count) const;
    bool hasBotInTeam(int32_t botTplId, bool otherTeam, bool livingOnly) const;
    // The count under the spell id in the last received "spellUsedCnt".
    int32_t getLastSpellUsedCount(int32_t spellId) const;
    bool hasLivingMount(int32_t groupId) const;
    bool hasMountWeapon() const;
    bool isStunned() const { return effects.stunCount > 0; }
    int32_t getBagSpellCount(int32_t itemTplId) const;
    int32_t getFightAreaId() const;
    int32_t getAssaultId() const;

    // ---- Per-fighter questions of the fight
    bool isCurrentTarget() const;
    bool isTrackedByPlayer() const;
    bool isActiveOpponent() const;
    bool isObservedOpponent() const;
    bool isOwnClanMember() const;
    void incSpellUsedCount(int32_t spellId);
    // Also answers the expression accessor: the fighter's total of the spell
    // in this fight, 0 when none.
    int32_t getSpellUsedCount(int32_t spellId) const override;
    // A waiting opponent becomes the fighter's opponent; without one under
    // that id the fighter is left without opponent.
    void takeWaitingOpponent(int32_t fighterId);
    std::string getGenderName() const;
    std::string getBodySound() const;
    std::string getLeftHandSound() const;
    std::string getRightHandSound() const;

    // ---- Changes the fight commands make
    // Applied only when (time, seq) is not older than the stamp; with
    // moveStamp the stamp then takes (time, seq).
    void setHpStamped(int32_t value, int32_t seq, bool moveStamp, double time);
    void setMpStamped(int32_t value, int32_t seq, bool moveStamp, double time);
    // Recomputes the percentages of a living tracked fighter (64-bit
    // products; a maximum of 0 or less leaves the percentage) and announces
    // Evt::FighterChanged; a dead fighter is left alone.
    void updatePercents();
    void applyMaxValues(const core::Amf& data, int32_t seq, double time);
    // Drops the effects the effect-drop events name.
    void dropEffects(const std::vector<std::shared_ptr<BaseEvent>>& events, bool keepMount);
    void setStand(int32_t standId);
    // Cuts the pair link on both sides.
    void dropOpponentLink();

    // ---- Expression accessors
    int32_t getLevel() const override { return level; }
    int32_t getHp() const override { return hp; }
    int32_t getMaxHp() const override { return maxHp; }
    int32_t getAbsMp() const override { return mp; }
    int32_t isActive() const override { return active; }
    int32_t isUnbound() const override { return unbound; }
    int32_t isBusy() const override { return isStunned() ? 1 : 0; }
    int32_t isDead() const override { return dead; }
    int32_t getTeam() const override { return team; }
    int32_t getId() const override { return id; }
    int32_t hasSpellGroup(int32_t group, int32_t count) const override { return hasEffectsOfGroup(group, count) ? 1 : 0; }
    int32_t isBot() const override { return bot; }
    int32_t getBotTplId() const override { return botTplId; }
    int32_t isAllyArea() const override;
    int32_t isEnemyArea() const override;
    int32_t getSpellCount(int32_t itemTplId) const override { return getBagSpellCount(itemTplId); }
    int32_t hasBotGroup(int32_t groupId) const override;
    int32_t hasActiveMountWeapon() const override { return hasMountWeapon() ? 1 : 0; }
    int32_t hasActiveMount(int32_t groupId) const override { return hasLivingMount(groupId) ? 1 : 0; }
    int32_t hasDragon() const override { return dragon; }
    int32_t getKind() const override { return kind; }
    int32_t getOpponentId() const override;
    int32_t isPvpFight() const override;
    int32_t isTournamentFight() const override;
    int32_t getAreaId() const override { return getFightAreaId(); }
    int32_t hasBotTplInTeam(int32_t botTplId, int32_t otherSide, int32_t livingOnly) const override
    {
        return hasBotInTeam(botTplId, otherSide != 0, livingOnly != 0) ? 1 : 0;
    }
    int32_t getGender() const override { return gender; }
    int32_t getTrend() const override { return trend; }
    int32_t getFightVar(const std::string& name) const override;
    int32_t isAssaultFight() const override { return getAssaultId(); }
    int32_t isClanInWar() const override { return 0; }
    double getAttr(const std::string& name) const override;
    int32_t getRank() const override { return rank; }
    int32_t getRank2() const override { return rank2; }
    int32_t isNotClosableFight() const override;
    int32_t getClanId() const override;
    const std::string& getName() const override { return nick; }

    // The player's own fighter or the dragon it summoned.
    bool isSelfOrOwnDragon() const;

    // ---- Members
    core::Amf spellUsedTotals;
    core::Amf hpStamp;
    core::Amf maxHpStamp;
    core::Amf mpStamp;
    core::Amf maxMpStamp;
    const FightStand* standTpl = nullptr;
    std::string nick;
    std::string skel;
    std::string fightId;
    std::string extraText;
    core::Amf clan;
    core::Amf parts;
    UserLooks outward;
    core::Amf sounds;
    core::Amf pairState;
    core::Amf spellUsedCnt;
    core::Amf mount;
    std::shared_ptr<Char> character;
    std::map<int32_t, SpellSrcTable> spells;
    int32_t id = 0;
    int32_t kind = 0;
    int32_t level = 0;
    int32_t gender = 0;
    int32_t hp = -1;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    int32_t rank = 0;
    int32_t rank2 = 0;
    int32_t honor2 = 0;
    int32_t trend = 0;
    int32_t hpPercent = 0;
    int32_t mpPercent = 0;
    int32_t team = 0;
    int32_t botTplId = 0;
    int32_t round = 0;
    int32_t summonedDragonId = 0;
    int32_t ownerId = 0;
    int32_t fightGraphPointId = 0;
    int32_t resurrectItemTplId = 0;
    int32_t activeBeltSrcType = 0;
    bool ghost = false;
    bool invis = false;
    int32_t dead = 0;
    bool injured = false;
    bool extraFlag = false;
    bool noAssaulted = false;
    bool usesCharacterModel = false;
    bool ready = false;
    int32_t active = 0;
    bool switchedToDragon = false;
    int32_t unbound = 0;
    bool haveDragon = false;
    int32_t dragon = 0;
    int32_t bot = 0;
    bool pairFlag = false;
    bool extraFlag2 = false;
    bool charLoaded = false;
    bool casting = false;
    bool deathShown = false;
    bool enterPending = false;
    bool castTarget = false;
    bool fullInfo = false;
    bool defaultBody = false;
    int32_t bowTplId = 0;
    int32_t dragonformItemTplId = 0;
    double maxValuesTime = 0.0;
    std::shared_ptr<FightUserVO> opp;
    std::shared_ptr<BaseEvent> sourceEvent;
    std::shared_ptr<BaseEvent> oppEvent;
    std::map<int32_t, std::shared_ptr<BaseEvent>> waitingOpponents;
    std::shared_ptr<FightMountVO> mountVO;
    const BotTpl* botTpl = nullptr;
    std::shared_ptr<DragonformVO> dragonformVO;
    std::map<int32_t, double> spellCosts;
    FightEffects effects;

private:
    void applyBotTpl();
    void applyPairStateOf(const core::Amf& data);
    void applyEffectList(const core::Amf& data, const std::shared_ptr<BaseEvent>& event);
    void applyMountOf(const core::Amf& data, int32_t code);
};
