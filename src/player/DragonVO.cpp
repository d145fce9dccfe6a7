#include "player/DragonVO.h"

#include "core/Model.h"
#include "data/BotTpl.h"
#include "data/DragonData.h"
#include "data/World.h"
#include "player/UserVO.h"

const BotTpl* DragonVO::getTemplate() const
{
    if (botTplId == 0)
        return nullptr;
    const auto& table = World::instance().getBotTpls();
    const auto it = table.find(botTplId);
    return it == table.end() ? nullptr : &it->second;
}

int32_t DragonVO::getLevel() const
{
    const BotTpl* tpl = getTemplate();
    return tpl ? tpl->level() : 0;
}

int32_t DragonVO::hasBuff(int32_t itemTplId) const
{
    if (itemTplId == 0)
        return 0;
    for (const auto& buff : buffs) {
        if (buff.second.itemTplId() == itemTplId)
            return 1;
    }
    return 0;
}

void DragonVO::update(const DragonData& data, bool notify)
{
    if (const auto& value = data.trend())
        trend = *value;
    if (const auto& value = data.botTplId())
        botTplId = *value;
    if (const auto& value = data.hpT0())
        hpT0 = *value;
    if (const auto& value = data.hpT1())
        hpT1 = *value;
    if (const auto& value = data.skills()) {
        skills.clear();
        for (const auto& skill : *value) {
            if (skill.second > 0.0)
                skills[skill.first] = skill.second;
        }
    }
    if (const auto& value = data.nick())
        nick = *value;
    if (const auto& value = data.talents())
        talents = *value;
    if (const BotTpl* tpl = getTemplate()) {
        nextBotTplId = 0;
        for (const auto& row : World::instance().getBotTpls()) {
            const BotTpl& t = row.second;
            if (t.gender() == tpl->gender() && t.dmgType() == tpl->dmgType() &&
                int64_t(t.level()) == int64_t(tpl->level()) + 1) {
                nextBotTplId = row.first;
                break;
            }
        }
    }
    if (const auto& value = data.buffs()) {
        buffs.clear();
        for (const auto& buff : *value)
            buffs[buff.second.id()] = buff.second;
    }
    if (notify)
        Model::instance()->queueEvent(Evt::DragonChanged);
}

void DragonVO::addBuff(const BuffData& buff)
{
    buffs[buff.id()] = buff;
    Model::instance()->queueEvent(Evt::DragonBuffsChanged);
}

void DragonVO::removeBuff(int32_t id)
{
    buffs.erase(id);
    Model::instance()->queueEvent(Evt::DragonBuffsChanged);
}

bool DragonVO::canLevelUp() const
{
    const auto& table = World::instance().getBotTpls();
    const auto it = table.find(nextBotTplId);
    return it != table.end() && World::instance().getUser().getLevel() >= it->second.level();
}
