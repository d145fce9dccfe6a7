#include "fight/FightUserVO.h"

#include "data/Area.h"
#include "data/BotTpl.h"
#include "data/World.h"
#include "fight/FightModel.h"
#include "player/UserVO.h"

namespace fightuservo_detail {
int32_t areaKind()
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(FightModel::instance().areaId);
    return it == areas.end() ? 0 : it->second.kind();
}
} // namespace fightuservo_detail

int32_t FightUserVO::isAllyArea() const
{
    const int32_t areaKind = fightuservo_detail::areaKind();
    return areaKind != 0 && areaKind == kind ? 1 : 0;
}

int32_t FightUserVO::isEnemyArea() const
{
    const int32_t areaKind = fightuservo_detail::areaKind();
    return areaKind != 0 && areaKind != kind ? 1 : 0;
}

int32_t FightUserVO::getSpellCount(int32_t itemTplId) const
{
    int32_t count = 0;
    for (const auto& item : World::instance().getUser().getBag().getItems()) {
        if (CpyItemsCL::hasTemplate(item.second, itemTplId))
            ++count;
    }
    return count;
}

int32_t FightUserVO::hasBotTplInTeam(int32_t botTplId, int32_t otherSide, int32_t livingOnly) const
{
    const int32_t wantedTeam = otherSide != 0 ? 3 - team : team;
    for (const auto& fighter : FightModel::instance().fighters) {
        if (fighter && fighter->team == wantedTeam && fighter->botTplId == botTplId
            && (livingOnly == 0 || !fighter->dead))
            return 1;
    }
    return 0;
}

int32_t FightUserVO::isPvpFight() const { return FightModel::instance().pvp ? 1 : 0; }

int32_t FightUserVO::isTournamentFight() const { return FightModel::instance().getVar("tournament") == 1 ? 1 : 0; }

int32_t FightUserVO::getAreaId() const { return FightModel::instance().areaId; }

int32_t FightUserVO::getFightVar(const std::string& name) const { return FightModel::instance().getVar(name); }

int32_t FightUserVO::isAssaultFight() const { return FightModel::instance().assaultId; }

int32_t FightUserVO::isNotClosableFight() const { return FightModel::instance().notClosable ? 1 : 0; }

double FightUserVO::getAttr(const std::string& name) const { return World::instance().getUser().getAttr(name); }

int32_t FightUserVO::hasBotGroup(int32_t groupId) const
{
    const auto& tpls = World::instance().getBotTpls();
    const auto tpl = tpls.find(botTplId);
    return tpl != tpls.end() && tpl->second.groupId() == groupId ? 1 : 0;
}

bool FightUserVO::isSelfOrOwnDragon() const
{
    const auto& self = FightModel::instance().getSelfFighter();
    if (!self)
        return false;
    return self.get() == this || id == self->getId() || (self->getSummonedDragonId() != 0 && id == self->getSummonedDragonId());
}
