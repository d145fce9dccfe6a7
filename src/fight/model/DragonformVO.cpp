#include "fight/model/DragonformVO.h"

void DragonformVO::parse(const core::Amf& record)
{
    botTplId = 0;
    spellDmgType = 0;
    weaponTplId = 0;
    parts = core::Amf();
    summoned = false;
    if (!record.isArray())
        return;
    if (const core::Amf* v = record.find("botTplId"))
        botTplId = v->toInt();
    if (const core::Amf* v = record.find("spellDmgType"))
        spellDmgType = v->toInt();
    if (const core::Amf* v = record.find("weaponTplId"))
        weaponTplId = v->toInt();
    if (const core::Amf* v = record.find("actionPoints"))
        actionPoints = v->toInt();
    if (const core::Amf* v = record.find("rage"))
        rage = v->toInt();
    if (const core::Amf* v = record.find("parts"))
        parts = *v;
    if (const core::Amf* v = record.find("summoned"))
        summoned = v->toBool();
}
