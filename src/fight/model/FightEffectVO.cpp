#include "fight/model/FightEffectVO.h"

#include <algorithm>

void FightEffectVO::parse(const core::Amf& record)
{
    BaseEffectVO::parse(record);
    if (const core::Amf* v = record.find("targetId"))
        targetId = v->toInt();
    if (const core::Amf* v = record.find("maxHp"))
        maxHp = v->toInt();
    if (const core::Amf* v = record.find("dropRound"))
        dropRound = std::max(dropRound, v->toInt());
    if (const core::Amf* v = record.find("expireTime"))
        expireTime = std::max(expireTime, v->toDouble());
    if (const core::Amf* v = record.find("createTime"))
        createTime = v->toDouble();
    if (const core::Amf* v = record.find("immuns"))
        immuns = v->toInt();
    if (const core::Amf* v = record.find("type"))
        type = v->toString();
    if (const core::Amf* v = record.find("mountDeath"))
        mountDeath = v->toBool();
    if (const core::Amf* v = record.find("direct"))
        direct = v->toBool() ? 1 : 2;
    if (const core::Amf* v = record.find("botCast"))
        botCast = v->toBool() ? 1 : 2;
    core::Amf copied = core::Amf::makeArray();
    for (const char* key : {"id", "targetId", "evtId", "evtTime"}) {
        const core::Amf* v = record.find(key);
        copied[key] = v ? *v : core::Amf();
    }
    source = std::move(copied);
}
