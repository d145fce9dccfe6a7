#include "data/WorldExpressionTables.h"

#include "data/ItemTpl.h"
#include "data/World.h"

namespace worldexprtables {

const ExpressionTree* formula(const World::FormulaTable& table, int32_t id)
{
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second.tree;
}

} // namespace worldexprtables

const ExpressionTree* WorldExpressionTables::userValue(int32_t id) const
{
    return worldexprtables::formula(World::instance().getUserValues(), id);
}

const ExpressionTree* WorldExpressionTables::dropValue(int32_t id) const
{
    return worldexprtables::formula(World::instance().getDropValues(), id);
}

const ExpressionTree* WorldExpressionTables::userCondition(int32_t id) const
{
    return worldexprtables::formula(World::instance().getUserConditions(), id);
}

bool WorldExpressionTables::areaGroupId(int32_t areaId, int32_t& groupId) const
{
    const auto& areas = World::instance().getAreas();
    const auto area = areas.find(areaId);
    if (area == areas.end())
        return false;
    groupId = area->second.groupId;
    return true;
}

bool WorldExpressionTables::isInjury(int32_t injuryId) const
{
    return World::instance().getInjuries().count(injuryId) != 0;
}

int32_t WorldExpressionTables::itemBuffGroupId(int32_t itemTplId) const
{
    const auto& itemTpls = World::instance().getItemTpls();
    const auto tpl = itemTpls.find(itemTplId);
    return tpl == itemTpls.end() ? 0 : tpl->second.buffGroupId();
}

int32_t WorldExpressionTables::interKindClan() const { return World::instance().getSettings().interKindClan; }

const std::string& WorldExpressionTables::dragonformAttr() const
{
    return World::instance().getDragonformSettings().attr;
}

int32_t WorldExpressionTables::fightConst(const std::string& group, const std::string& name) const
{
    const auto& fightConst = World::instance().getFightConst();
    const auto g = fightConst.find(group);
    if (g == fightConst.end())
        return 0;
    const auto entry = g->second.find(name);
    return entry == g->second.end() ? 0 : entry->second;
}
