#include "fight/model/FightEffectVO.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace fighteffectvo_detail {

// The record's members looked up once each (an effect record is read for
// every effect of every fighter event).
enum Key { Id, ItemTplId, AnyDrop, InjuryId, TargetId, MaxHp, DropRound, ExpireTime, CreateTime, Immuns, Type,
           MountDeath, Direct, BotCast, EvtId, EvtTime, KeyCount };

const std::unordered_map<std::string_view, int>& keyIndex()
{
    static const std::unordered_map<std::string_view, int> index = {
        {"id", Id},           {"itemTplId", ItemTplId},   {"anyDrop", AnyDrop},       {"injuryId", InjuryId},
        {"targetId", TargetId}, {"maxHp", MaxHp},         {"dropRound", DropRound},   {"expireTime", ExpireTime},
        {"createTime", CreateTime}, {"immuns", Immuns},   {"type", Type},             {"mountDeath", MountDeath},
        {"direct", Direct},   {"botCast", BotCast},       {"evtId", EvtId},           {"evtTime", EvtTime},
    };
    return index;
}

} // namespace fighteffectvo_detail

void FightEffectVO::parse(const core::Amf& record)
{
    using namespace fighteffectvo_detail;
    const core::Amf* at[KeyCount] = {};
    const auto& index = keyIndex();
    for (const auto& m : record.members()) {
        const auto it = index.find(std::string_view(m.first));
        if (it != index.end())
            at[it->second] = &m.second;
    }
    // The common part, as BaseEffectVO::parse reads it.
    if (at[Id])
        id = at[Id]->toInt();
    if (at[ItemTplId])
        itemTplId = at[ItemTplId]->toInt();
    if (at[AnyDrop])
        anyDrop = at[AnyDrop]->toBool();
    if (at[InjuryId])
        injuryId = at[InjuryId]->toInt();
    if (at[TargetId])
        targetId = at[TargetId]->toInt();
    if (at[MaxHp])
        maxHp = at[MaxHp]->toInt();
    if (at[DropRound])
        dropRound = std::max(dropRound, at[DropRound]->toInt());
    if (at[ExpireTime])
        expireTime = std::max(expireTime, at[ExpireTime]->toDouble());
    if (at[CreateTime])
        createTime = at[CreateTime]->toDouble();
    if (at[Immuns])
        immuns = at[Immuns]->toInt();
    if (at[Type])
        type = at[Type]->toString();
    if (at[MountDeath])
        mountDeath = at[MountDeath]->toBool();
    if (at[Direct])
        direct = at[Direct]->toBool() ? 1 : 2;
    if (at[BotCast])
        botCast = at[BotCast]->toBool() ? 1 : 2;
    core::Amf copied = core::Amf::makeArray();
    auto& members = copied.members();
    const std::pair<const char*, int> sourceKeys[] = {{"evtId", EvtId}, {"evtTime", EvtTime}, {"id", Id}, {"targetId", TargetId}};
    // In name order, so that each insertion lands at the end.
    for (const auto& k : sourceKeys)
        members.emplace_hint(members.end(), k.first, at[k.second] ? *at[k.second] : core::Amf());
    source = std::move(copied);
}
