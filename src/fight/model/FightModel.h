#pragma once

#include "core/Amf.h"
#include "core/EventDispatcher.h"
#include "data/AmfLongMap.h"
#include "fight/model/FightFinishVO.h"
#include "fight/model/FightUsers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Char;
class CharPair;
class FightUserVO;
class ItemTpl;

// The one fight the player takes part in or watches. The fight commands
// write it and announce every change by dispatching events on the model
// itself; listeners stay subscribed across resets.
class FightModel : public EventDispatcher {
public:
    struct SpellGroupState {
        int32_t cooldown = 0;
        double costFactor = 1.0;
    };

    // How the model hands the player's requests to the command framework,
    // which installs these; an empty function sends nothing.
    struct Requests {
        // Queue the item-status refresh ("itemStatusDispatch").
        std::function<void()> itemStatusDispatch;
        // "castSpell" in the queue "foremost", foremost and not sync.
        std::function<void(int32_t srcType, const core::Amf& srcId, int32_t targetId)> castSpell;
        // "fightSetTarget" in the default queues, not sync.
        std::function<void(int32_t persId, int32_t team)> setTarget;
        // The death of a fighter's mount played as a command.
        std::function<void(const std::shared_ptr<FightUserVO>& rider)> mountDie;
    };

    static FightModel& instance();

    FightModel();
    FightModel(const FightModel&) = delete;
    FightModel& operator=(const FightModel&) = delete;
    ~FightModel() override;

    // ---- Accessors
    virtual const std::string& getId() const { return id; }
    virtual void setId(const std::string& value) { id = value; }
    virtual const std::string& getTitle() const { return title; }
    virtual void setTitle(const std::string& value) { title = value; }
    virtual int32_t getFightMode() const { return fightMode; }
    virtual void setFightMode(const int32_t* value) { fightMode = value ? *value : 0; }
    virtual int32_t getOtherFightMode() const { return otherFightMode; }
    virtual void setOtherFightMode(const int32_t* value) { otherFightMode = value ? *value : 0; }
    virtual const core::Amf& getVars() const { return vars; }
    virtual void setVars(const core::Amf& value) { vars = value; }
    virtual const core::Amf& getBgInfo() const { return bgInfo; }
    virtual void setBgInfo(const core::Amf& value) { bgInfo = value; }
    virtual int32_t getAreaId() const { return areaId; }
    virtual void setAreaId(int32_t value) { areaId = value; }
    virtual int32_t getArenaAreaId() const { return arenaAreaId; }
    virtual void setArenaAreaId(int32_t value) { arenaAreaId = value; }
    virtual int32_t getAssaultId() const { return assaultId; }
    virtual void setAssaultId(int32_t value) { assaultId = value; }
    virtual int32_t getLevel() const { return level; }
    virtual void setLevel(int32_t value) { level = value; }
    virtual int32_t getSelfId() const { return selfId; }
    virtual void setSelfId(int32_t value) { selfId = value; }
    virtual int32_t getSelfTeam() const { return selfTeam; }
    virtual void setSelfTeam(int32_t value) { selfTeam = value; }
    virtual int32_t getPairChanges() const { return pairChanges; }
    virtual void setPairChanges(int32_t value) { pairChanges = value; }
    virtual int32_t getClosed() const { return closed; }
    virtual void setClosed(int32_t value) { closed = value; }
    virtual double getRoundEndTime() const { return roundEndTime; }
    // Stores the server time plus the seconds left.
    virtual void setRoundTimeLeft(double seconds);
    virtual bool isNoUnbind() const { return noUnbind; }
    virtual void setNoUnbind(bool value) { noUnbind = value; }
    virtual bool isFinished() const { return finished; }
    virtual void setFinished(bool value) { finished = value; }
    virtual bool isInFight() const { return inFight; }
    virtual void setInFight(bool value) { inFight = value; }
    virtual bool isPvp() const { return pvp; }
    virtual void setPvp(bool value) { pvp = value; }
    virtual bool isFreeAssault() const { return freeAssault; }
    virtual void setFreeAssault(bool value) { freeAssault = value; }
    virtual bool isNotClosable() const { return notClosable; }
    virtual void setNotClosable(bool value) { notClosable = value; }
    virtual bool isNoDragonSwitch() const { return noDragonSwitch; }
    virtual void setNoDragonSwitch(bool value) { noDragonSwitch = value; }
    virtual bool isEpic() const { return epic; }
    virtual void setEpic(bool value) { epic = value; }
    virtual bool getHasTeammates() const { return hasTeammates; }
    virtual void setHasTeammates(bool value) { hasTeammates = value; }
    virtual bool isObserveResetSent() const { return observeResetSent; }
    virtual void setObserveResetSent(bool value) { observeResetSent = value; }
    virtual bool isFinishPending() const { return finishPending; }
    virtual void setFinishPending(bool value) { finishPending = value; }
    virtual int32_t getPendingCastSpellId() const { return pendingCastSpellId; }
    virtual void setPendingCastSpellId(int32_t value) { pendingCastSpellId = value; }
    virtual bool isStateReloaded() const { return stateReloaded; }
    virtual void setStateReloaded(bool value) { stateReloaded = value; }
    virtual float getAnimationTime() const { return animationTime; }
    virtual void setAnimationTime(float value) { animationTime = value; }
    virtual const std::shared_ptr<FightUserVO>& getSelf() const { return self; }
    virtual void setSelf(const std::shared_ptr<FightUserVO>& value) { self = value; }
    virtual const std::shared_ptr<FightUserVO>& getActive() const { return active; }
    virtual void setActive(const std::shared_ptr<FightUserVO>& value) { active = value; }
    virtual const std::shared_ptr<FightUserVO>& getObserved() const { return observed; }
    virtual void setObserved(const std::shared_ptr<FightUserVO>& value) { observed = value; }
    virtual const std::shared_ptr<FightUserVO>& getAllyTarget() const { return allyTarget; }
    virtual void setAllyTarget(const std::shared_ptr<FightUserVO>& value) { allyTarget = value; }
    virtual const std::shared_ptr<FightUserVO>& getEnemyTarget() const { return enemyTarget; }
    virtual void setEnemyTarget(const std::shared_ptr<FightUserVO>& value) { enemyTarget = value; }
    virtual const FightFinishVO& getFinish() const { return finish; }
    // Copies the record, then marks the fight finished.
    virtual void setFinish(const FightFinishVO& value);
    virtual const AmfLongMap<int32_t>& getNextStands() const { return nextStands; }
    virtual void setNextStands(const AmfLongMap<int32_t>& value) { nextStands = value; }
    virtual const AmfLongMap<int32_t>& getSpellCd() const { return spellCd; }
    virtual void setSpellCd(const AmfLongMap<int32_t>& value) { spellCd = value; }

    // ---- Fight state
    // Applies a whole "fightState". A "persList" over FightUsers::MaxFighters
    // is refused (logged once) and the model is left as it was.
    void parse(const core::Amf& data);
    void parseInfo(const core::Amf& data);
    void applyPersDragon(const core::Amf& record);
    void applyPairState();
    void applyObserved(const core::Amf& record, bool byId);
    void applyTargets();
    void applyTarget(const core::Amf& record, bool announce);
    void setStats(int32_t damageDealt, int32_t usersKilled);
    // Empties the model between fights; listeners and the request hooks
    // stay.
    void reset();

    // ---- Questions
    std::shared_ptr<FightUserVO> getActiveOpponent() const;
    bool isActiveOpponentId(int32_t fighterId) const;
    bool isObservedOpponentId(int32_t fighterId) const;
    // The listed fighter of that id; null when none.
    std::shared_ptr<FightUserVO> findFighter(int32_t fighterId) const;
    bool isTournament(bool beforeRound) const;
    // The "vars" member as an integer (0 when missing).
    int32_t getVar(const std::string& name) const;
    bool isPairPartner(const std::shared_ptr<FightUserVO>& a, const std::shared_ptr<FightUserVO>& b) const;
    bool isInFirstPair(int32_t fighterId) const;
    bool isInSecondPair(int32_t fighterId) const;
    // The observed pair's place of the fighter's side (the own side for the
    // player's team); null when the pair is gone.
    std::shared_ptr<Char> getSecondPairChar(const std::shared_ptr<FightUserVO>& fighter) const;
    // "fpair1" for a fighter of the first arena pair, "fpair2" for one of
    // the second, else the default list.
    std::vector<std::string> queuesForFighter(int32_t fighterId, const std::vector<std::string>& defaults) const;

    // ---- The player's requests
    // A spell source was used up.
    void dropSpellSource(const std::string& key, int32_t itemTplId);
    // Whether the player can use the spell of the template from that source
    // now; unless checkOnly (and unless the fight's end is pending) casts it.
    bool isSpellAvailable(const std::string& key, const ItemTpl* tpl, const std::string& srcTypeName, bool checkOnly);
    // Asks the server to target the fighter, or to drop it when it already is
    // a current target. Nothing while the fight's end is pending.
    void setTarget(const std::shared_ptr<FightUserVO>& fighter);

    int32_t damage = 0;
    int32_t killedUsers = 0;
    std::string id;
    std::string title;
    int32_t fightMode = 0;
    int32_t otherFightMode = 0;
    core::Amf vars;
    core::Amf bgInfo;
    int32_t areaId = 0;
    int32_t arenaAreaId = 0;
    int32_t assaultId = 0;
    int32_t level = 0;
    int32_t selfId = 0;
    int32_t selfTeam = 0;
    int32_t pairChanges = 0;
    int32_t closed = 0;
    double roundEndTime = 0.0;
    bool noUnbind = false;
    bool finished = false;
    bool inFight = false;
    bool pvp = false;
    bool freeAssault = false;
    bool notClosable = false;
    bool noDragonSwitch = false;
    bool epic = false;
    bool hasTeammates = false;
    bool observeResetSent = false;
    bool finishPending = false;
    int32_t pendingCastSpellId = 0;
    bool stateReloaded = false;
    float animationTime = 0.0f;
    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> active;
    std::shared_ptr<FightUserVO> observed;
    std::shared_ptr<FightUserVO> allyTarget;
    std::shared_ptr<FightUserVO> enemyTarget;
    FightFinishVO finish;
    AmfLongMap<int32_t> nextStands;
    AmfLongMap<int32_t> spellCd;
    std::map<int32_t, SpellGroupState> spellGroupStates;
    std::weak_ptr<CharPair> firstPair;
    std::weak_ptr<CharPair> secondPair;
    FightUsers users;
    std::set<std::string> spellKeys;
    std::map<int32_t, std::string> itemSpellKeys;
    // Installed by the command framework; kept across resets.
    Requests requests;
    // Set by a boarding fight of the sea fight.
    bool boardingFight = false;
    bool isBoardingFight() const { return boardingFight; }

private:
    void readSpellKeys();
    void applyBagCounts();
    void applyCooldowns(const core::Amf& persSelf);
    void applyPersonalSpells();
    void checkTeammates();
};
