#include "fight/model/BaseEffectVO.h"

#include "core/Amf.h"

void BaseEffectVO::parse(const core::Amf& record)
{
    if (const core::Amf* v = record.find("id"))
        id = v->toInt();
    if (const core::Amf* v = record.find("itemTplId"))
        itemTplId = v->toInt();
    if (const core::Amf* v = record.find("anyDrop"))
        anyDrop = v->toBool();
    if (const core::Amf* v = record.find("injuryId"))
        injuryId = v->toInt();
}
