#pragma once

#include "core/Amf.h"
#include "fight/model/BaseEffectVO.h"

#include <string>

// An effect on a fighter as the fight events send it. A repeated record of
// the same effect may prolong it ("dropRound", "expireTime") but never
// shortens it.
class FightEffectVO : public BaseEffectVO {
public:
    void parse(const core::Amf& record) override;

    virtual int32_t getTargetId() const { return targetId; }
    virtual void setTargetId(int32_t value) { targetId = value; }
    virtual int32_t getMaxHp() const { return maxHp; }
    virtual void setMaxHp(int32_t value) { maxHp = value; }
    virtual int32_t getDropRound() const { return dropRound; }
    virtual void setDropRound(int32_t value) { dropRound = value; }
    virtual double getCreateTime() const { return createTime; }
    virtual void setCreateTime(double value) { createTime = value; }
    virtual double getExpireTime() const { return expireTime; }
    virtual void setExpireTime(double value) { expireTime = value; }
    virtual int32_t getImmuns() const { return immuns; }
    virtual void setImmuns(int32_t value) { immuns = value; }
    virtual int32_t getDirect() const { return direct; }
    virtual void setDirect(int32_t value) { direct = value; }
    virtual int32_t getBotCast() const { return botCast; }
    virtual void setBotCast(int32_t value) { botCast = value; }
    virtual const std::string& getType() const { return type; }
    virtual void setType(const std::string& value) { type = value; }
    virtual const core::Amf& getSource() const { return source; }
    virtual void setSource(const core::Amf& value) { source = value; }
    virtual bool isMountDeath() const { return mountDeath; }
    virtual void setMountDeath(bool value) { mountDeath = value; }

    int32_t targetId = 0;
    int32_t maxHp = 0;
    int32_t dropRound = 0;
    double createTime = 0.0;
    double expireTime = 0.0;
    // Spell damage types the effect makes its carrier immune to.
    int32_t immuns = 0;
    // 1: against spells aimed at "opp" or "self"; 2: against the others.
    int32_t direct = 3;
    // 1: while the player's active fighter is a bot; 2: while it is not.
    int32_t botCast = 3;
    std::string type;
    // "id", "targetId", "evtId" and "evtTime" of the last record parsed.
    core::Amf source;
    bool mountDeath = false;
};
