#pragma once

#include "core/Amf.h"

#include <cstdint>

// The dragon form of a fighter, as its "dragonform" record sends it.
class DragonformVO {
public:
    virtual ~DragonformVO() = default;

    virtual int32_t getBotTplId() const { return botTplId; }
    virtual void setBotTplId(int32_t value) { botTplId = value; }
    virtual int32_t getSpellDmgType() const { return spellDmgType; }
    virtual void setSpellDmgType(int32_t value) { spellDmgType = value; }
    virtual int32_t getWeaponTplId() const { return weaponTplId; }
    virtual void setWeaponTplId(int32_t value) { weaponTplId = value; }
    virtual int32_t getActionPoints() const { return actionPoints; }
    virtual void setActionPoints(int32_t value) { actionPoints = value; }
    virtual int32_t getRage() const { return rage; }
    virtual void setRage(int32_t value) { rage = value; }
    virtual bool isSummoned() const { return summoned; }
    virtual void setSummoned(bool value) { summoned = value; }
    virtual const core::Amf& getParts() const { return parts; }
    virtual void setParts(const core::Amf& value) { parts = value; }

    // Clears the look of the form (template, damage type, weapon, parts,
    // summoned) and reads the record's keys that are present; action points
    // and rage keep their values unless the record carries them.
    void parse(const core::Amf& record);

    int32_t botTplId = 0;
    int32_t spellDmgType = 0;
    int32_t weaponTplId = 0;
    int32_t actionPoints = 0;
    int32_t rage = 0;
    bool summoned = false;
    core::Amf parts;
};
